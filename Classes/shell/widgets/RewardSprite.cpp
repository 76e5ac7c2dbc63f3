/*
 * Shows one reward as an icon with an optional frame over it. create and setReward both end in
 * refresh, which hides the card or clears it and draws it again, with addIcon choosing the
 * picture, its size and whether it takes taps.
 */
#include "shell/widgets/RewardSprite.h"

#include "data/player/Reward.h"
#include "data/player/Status.h"
#include "engine/core/Text.h"
#include "engine/render/TextureCache.h"
#include "shell/widgets/FramedIcon.h"

RewardSprite* RewardSprite::create(Reward* reward, bool usesTagImage, const Rect& bounds, int touchPriority,
                                   Node* parent, MenuCallback onTap) {
    auto* card = ui::add<RewardSprite>({parent, touchPriority}, bounds, usesTagImage, std::move(onTap));
    card->setReward(reward);
    return card;
}

Reward* RewardSprite::getReward() const {
    return m_reward;
}

void RewardSprite::setReward(Reward* reward) {
    m_reward = reward;
    refresh();
}

void RewardSprite::refresh() {
    setVisible(static_cast<bool>(m_reward));
    if (!m_reward) return;

    removeAllChildren();
    addIcon();
    // Added after the icon, so the frame lies on top. A reward with a quality of its own gets that
    // frame in either mode; the plain one is left out when tag images are used.
    const int frame = m_reward->getFrameIndex();
    if (frame != Reward::kNoFrame) {
        ui::image(this, strFormat("frame_quality_%d.png", frame));
    } else if (!m_usesTagImage) {
        ui::image(this, FramedIcon::kPlainFrame);
    }
}

void RewardSprite::addIcon() {
    const auto* resource = dynamic_cast<const RewardResource*>(m_reward.get());
    // Only gold, and only outside tag mode, swaps its image for the pile.
    const bool isGoldPile = resource && resource->getStatus() == Status::Gold && !m_usesTagImage;
    const std::string image = isGoldPile ? "bg_item_20.png" : m_reward->getImageName();
    if (image.empty()) return;
    const Texture* icon = TextureCache::shared().require(image);
    const Texture* frame = TextureCache::shared().require(FramedIcon::kPlainFrame);
    if (!icon || !frame) return;

    // Icons are drawn to the scale of the frame, and in its shape.
    float height = icon->getContentSize().height / frame->getContentSize().height;
    // An icon 90 high against a frame of 120 gets 0.75 of the card's height; a resource's tag gets
    // 0.975.
    if (resource && m_usesTagImage) height *= 1.3f;
    const Rect bounds = ui::shapeOf(this, FramedIcon::kPlainFrame, {0.5f, 0.5f}, height);
    if (m_onTap) {
        // The callback is kept in the member, since every refresh builds a new button from it.
        ui::imageButton(this, image, bounds, m_onTap);
    } else {
        ui::image(this, image, bounds);
    }
}
