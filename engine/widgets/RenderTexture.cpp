/*
 * Visits the given nodes into a draw list of this node's size, which must be set beforehand, and
 * shows that recording as its texture.
 */
#include "engine/widgets/RenderTexture.h"

RenderTexture* RenderTexture::create(const Size& size) {
    auto* target = makeTemporary<RenderTexture>();
    target->setContentSize(size);
    return target;
}

void RenderTexture::render(const std::vector<Node*>& nodes) {
    DrawList recording;
    recording.reset(getContentSize());
    for (Node* node : nodes) node->visit(recording, {});
    setTexture(makeRef<Texture>(std::move(recording)));
}
