/*
 * Builds a node from an icon and a digit label, both laid out in fractions of that node. Each
 * factory chains createEmpty with one step for the icon and one for the label; those steps measure
 * against the node, so its frame and label height must be set first. The children are held by
 * plain pointers, so code that removes one has to set the pointer anew. New text or a new number
 * ends in adjustPositions, which places the two side by side unless the alignment is Right.
 */
#include "yk/ui/YkIconText.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "yk/util/Layout.h"

namespace {

Rect atLeftEdge(float width) {
    // The origin of a Rect is its centre here, so a width of 0.3 gives x = 0.15 and the icon spans
    // 0 to 0.3.
    return {width / 2, 0.5f, width, 1};
}

} // namespace

YkIconText* YkIconText::create(const std::string& imageFile, const std::string& text, const Rect& rect,
                               float labelHeight, Node* parent, bool add) {
    return createEmpty(rect, labelHeight, parent, add)->withImage(imageFile)->withText(text);
}

YkIconText* YkIconText::create(const std::string& imageFile, std::int64_t number, const Rect& rect, float labelHeight,
                               Node* parent, YkNumberToStringMode mode, bool add) {
    return createEmpty(rect, labelHeight, parent, add)->withImage(imageFile)->withNumber(number, mode);
}

YkIconText* YkIconText::createWithSpriteFrameName(const std::string& frameName, const std::string& text,
                                                  const Rect& rect, float labelHeight, Node* parent, bool add) {
    return createEmpty(rect, labelHeight, parent, add)->withFrame(frameName)->withText(text);
}

YkIconText* YkIconText::createWithSpriteFrameName(const std::string& frameName, std::int64_t number, const Rect& rect,
                                                  float labelHeight, Node* parent, YkNumberToStringMode mode,
                                                  bool add) {
    return createEmpty(rect, labelHeight, parent, add)->withFrame(frameName)->withNumber(number, mode);
}

YkIconText* YkIconText::createEmpty(const Rect& rect, float labelHeight, Node* parent, bool add) {
    auto* node = makeTemporary<YkIconText>();
    Utils::setFrame(rect, node, parent);
    // Turns a fraction of the parent's height into one of the node's: 0.04 in a node of height
    // 0.05 becomes 0.8. A height of 0 gives 0 instead of a division by zero.
    node->m_labelHeight = rect.height != 0 ? labelHeight / rect.height : 0;
    if (add) parent->addChild(node);
    return node;
}

YkIconText* YkIconText::withImage(const std::string& imageFile) {
    m_icon = YkSprite::create(imageFile, atLeftEdge(Utils::getRatioWidth(imageFile, 1, this)), this);
    return this;
}

YkIconText* YkIconText::withFrame(const std::string& frameName) {
    const float width = Utils::getRatioFrameWidth(frameName, 1, this);
    m_icon = YkSprite::createWithSpriteFrameName(frameName, atLeftEdge(width), this);
    return this;
}

YkIconText* YkIconText::withText(const std::string& text) {
    m_label = YkLabelAtlas::create(text, labelRect(), this, labelAlignment());
    return this;
}

YkIconText* YkIconText::withNumber(std::int64_t number, YkNumberToStringMode mode) {
    m_label = YkLabelAtlas::create(number, labelRect(), this, mode, labelAlignment());
    return this;
}

void YkIconText::setAlignment(HAlign alignment) {
    if (alignment != m_alignment) {
        m_alignment = alignment;
        // A label takes its alignment at construction, so a change needs a new label. The old one
        // stays a child until its text or number and mode have been read from it.
        YkLabelAtlas* old = m_label;
        if (old->getMode() == YkNumberToStringMode::Text)
            withText(old->getString());
        else
            withNumber(old->getNum(), old->getMode());
        old->removeFromParent();
    }
    adjustPositions();
}

void YkIconText::setLabelNumber(std::int64_t value) {
    m_label->setNum(value);
    adjustPositions();
}

void YkIconText::setLabelText(const std::string& text) {
    m_label->setString(text);
    adjustPositions();
}

void YkIconText::setImageName(const std::string& imageFile) {
    // Checked before the old icon goes, so an image that is not loaded leaves the node as it was.
    if (!verify(TextureCache::shared().find(imageFile), "pTexture is NULL")) return;
    m_icon->removeFromParent();
    withImage(imageFile);
}

void YkIconText::setSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::shared().require(frameName);
    if (!verify(frame, "SpriteFrame is NULL")) return;
    // Saved because the new frame may bring its own size. With the old width restored, a label
    // placed against the icon's right edge still fits.
    const Size size = m_icon->getContentSize();
    m_icon->setSpriteFrame(frame);
    m_icon->setContentSize(size);
}

void YkIconText::adjustPositions() {
    if (m_alignment == HAlign::Right) return;
    const float labelWidth = m_label->getBoundingBox().width;
    // In a node 200 wide with an icon of 40 and a label of 60, the icon's centre comes to 70 and
    // the label's to 120. Together they span 50 to 150, with equal margins.
    if (m_alignment == HAlign::Center) m_icon->setPositionX((getContentSize().width - labelWidth) / 2);
    m_label->setPositionX(m_icon->getBoundingBox().right() + labelWidth / 2);
}
