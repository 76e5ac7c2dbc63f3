/*
 * Builds actions that change how a sprite looks while they run on it. Both kinds pass their target
 * through asSprite and do nothing when it yields null: Animate looks it up once at the start, a
 * flip when it is carried out.
 */
#include "engine/widgets/SpriteActions.h"

#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "engine/widgets/Sprite.h"

#include <algorithm>

namespace {

Sprite* asSprite(Node* target) {
    auto* sprite = dynamic_cast<Sprite*>(target);
    verify(sprite, "the action's target must be a sprite");
    return sprite;
}

class Animate final : public Action {
public:
    Animate(const std::vector<SpriteFrame*>& frames, float delay)
        : Action(delay * static_cast<float>(frames.size())), m_frames(frames.begin(), frames.end()) {}

    void start(Node* target) override {
        Action::start(target);
        m_sprite = asSprite(target);
    }

    void update(float progress) override {
        const auto count = static_cast<int>(m_frames.size());
        // With 4 frames, progress 0.5 picks index 2. Progress 1 gives 4, which the clamp brings
        // back to the last index, 3.
        if (m_sprite && count > 0)
            m_sprite->setSpriteFrame(m_frames[std::clamp(static_cast<int>(progress * count), 0, count - 1)]);
    }

private:
    std::vector<Ref<SpriteFrame>> m_frames;
    Sprite* m_sprite = nullptr;
};

Action* flipAction(void (Sprite::*setFlip)(bool), bool flip) {
    // Captures by value, because the function runs after flipAction has returned.
    return act::call([=](Node* target) {
        if (Sprite* sprite = asSprite(target)) (sprite->*setFlip)(flip);
    });
}

} // namespace

Action* act::animate(const std::vector<SpriteFrame*>& frames, float delay) {
    return makeTemporary<Animate>(frames, delay);
}

Action* act::flipX(bool flip) {
    return flipAction(&Sprite::setFlipX, flip);
}
