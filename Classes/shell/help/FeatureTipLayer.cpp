/*
 * Shows a group of feature tips one after another on a full-screen layer over the main scene.
 * showIfDue finds the group for a layer, create checks it and adds the layer, and taps then move
 * m_index on until the last tip is done and the layer removes itself. For each tip the speech is
 * built anew, while the pointer is kept if its place has not changed.
 */
#include "shell/help/FeatureTipLayer.h"

#include "data/progress/FeatureUnlock.h"
#include "data/settings/AccountCache.h"
#include "engine/scene/Actions.h"
#include "shell/Ui.h"
#include "yk/Yk.h"
#include "yk/ui/YkMainLayer.h"
#include "yk/ui/YkPopupLayer.h"

namespace {

/// A tap that was meant for the screen must not wipe away a tip that has only just appeared.
constexpr int64_t kTapGuardMillis = 500;
constexpr float kFontSize = 0.034f;
constexpr float kTextWidth = 0.3f;

} // namespace

FeatureTipLayer* FeatureTipLayer::create(int groupId) {
    YkMainLayer* scene = YkMainLayer::requireCurrent();
    if (!scene) return nullptr;
    // The group is marked as shown before it is looked up, so an unknown or empty one is marked as
    // well. Without a scene nothing is marked.
    if (Account* account = AccountCache::getInstance()->getCurrentAccount()) account->addFeatureTipGroupShown(groupId);

    FeatureTipGroup* group = FeatureUnlockCache::getInstance()->getFeatureTipGroup(groupId);
    // An empty group has to stop here, because init shows a tip straight away and would index into
    // an empty array.
    if (!group || group->getFeatureTipArray().empty()) return nullptr;
    // It takes its place from the popups' counter, so that a popup or box shown later covers it, backdrop and all.
    const int zOrder = Yk::s_zOrder += YkPopupLayer::kZOrderStep;
    // The touch priority is the negated z-order, so the order of touches follows the order of
    // drawing.
    auto* layer = ui::add<FeatureTipLayer>({scene, -zOrder}, ui::kFull, group);
    layer->setZOrder(zOrder);
    return layer;
}

void FeatureTipLayer::showIfDue(int layerId, int param) {
    if (const auto* group = FeatureUnlockCache::getInstance()->getFeatureTipGroupByLayerId(layerId, param)) {
        create(group->getId());
    }
}

FeatureTipLayer::FeatureTipLayer(FeatureTipGroup* group)
    : m_group(group), m_tapGuardTime(Utils::currentTimeMillis() + kTapGuardMillis) {
    setTag(kTag);
}

bool FeatureTipLayer::init() {
    showNextTip();
    listenForTouches(getPriority());
    return true;
}

void FeatureTipLayer::onExit() {
    YkNode::onExit();
    if (const YkMainLayer* scene = YkMainLayer::currentMainLayer(); scene && getParent() == scene)
        scene->recountPopups();
}

bool FeatureTipLayer::onTouchBegan(const Touch&) {
    screenTouchCallback();
    // The tap that ends the last tip has taken the layer off its parent, so that touch is not
    // claimed. Other taps are, including those ignored by the guard.
    return getParent() != nullptr;
}

void FeatureTipLayer::updateByData() {
    YkNode::updateByData();
    // New data may have made the tip pointless, in which case the whole group goes, not just the
    // current tip.
    if (!m_group->shouldShow(m_group->getLayerId(), m_group->getParam(), false)) removeFromParent();
}

void FeatureTipLayer::screenTouchCallback() {
    if (Utils::currentTimeMillis() < m_tapGuardTime) return;
    // With two tips, the step from 0 to 1 shows the second, and the step to 2 closes the layer.
    if (++m_index < m_group->getFeatureTipArray().size()) {
        showNextTip();
    } else {
        removeFromParent();
    }
}

void FeatureTipLayer::showNextTip() {
    const FeatureTip& tip = *m_group->getFeatureTipArray()[m_index];
    showSpeech(tip);
    if (const FeaturePointer* pointer = tip.getFeaturePointer()) {
        showPointer({pointer->getPosX(), pointer->getPosY()});
    } else {
        hidePointer();
    }
}

void FeatureTipLayer::showSpeech(const FeatureTip& tip) {
    if (m_speech) m_speech->removeFromParent();
    m_speech = ui::addPassive<YkNode>(this, ui::kFull);

    const Rect guide = ui::shapeOf(this, "npc_0.png", {tip.getPosX(), tip.getPosY()}, 0.2f);
    const float textHeight = Utils::getTextHeight(tip.getText(), kFontSize, kTextWidth, this);
    const float height = textHeight + 0.06f;
    const Rect bubble =
        ui::fromLeft(guide.x + guide.width / 2 - 0.01f, guide.y - guide.height / 2 + height / 2, 0.42f, height);
    ui::image(m_speech, "bg_text_22.png", bubble);
    ui::label(m_speech, tip.getText(), kFontSize, {bubble.x, bubble.y, kTextWidth, textHeight},
              {.align = HAlign::Left});
    // Drawn last, so that the guide covers the bubble's overlapping edge.
    ui::image(m_speech, "npc_0.png", guide);
}

void FeatureTipLayer::showPointer(Point place) {
    // Two tips in a row that point to the same place keep the pointer, and its animation runs on
    // without a restart.
    if (m_pointerPlace == place) return;
    hidePointer();
    m_pointerPlace = place;
    m_pointer = ui::addPassive<YkNode>(this, ui::kFull);
    m_pointer->setZOrder(1);

    Node* glow = ui::icon(m_pointer, "bg_yellow_circle_glow.png", place, 0.125f);
    // The factors 0.6 and 1 / 0.6 cancel out, so the glow is back at its first size after each
    // round.
    glow->runAction(act::forever(act::sequence({act::scaleBy(1, 0.6f), act::scaleBy(1, 1 / 0.6f)})));

    Node* hand = ui::icon(m_pointer, "tag_pointer.png", place, 0.1f);
    const Rect box = hand->getBoundingBox();
    const float step = box.height / 3;
    hand->setPosition(hand->getPosition() + Point(box.width / 3, -step));
    hand->runAction(act::forever(act::sequence({act::moveBy(0.5f, {step, -step}), act::moveBy(0.5f, {-step, step})})));
}

void FeatureTipLayer::hidePointer() {
    if (m_pointer) m_pointer->removeFromParent();
    m_pointer = nullptr;
    // Forgetting the place matters as much as dropping the node: otherwise showPointer would take
    // the same place for one already shown and draw nothing.
    m_pointerPlace.reset();
}
