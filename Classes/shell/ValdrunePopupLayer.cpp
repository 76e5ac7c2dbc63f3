/*
 * Runs a popup's coming and going and tells the main scene when it is covered and uncovered. A
 * first entrance ends in enterEndCallback, which reports the cover. An exit announces its
 * beginning if no other popup is open, moves the popup away, then removes or hides it and lets the
 * next one enter. m_isClosing keeps a closing popup out of the count of open ones, so it has to be
 * set before the exit starts. m_hasCoveredScene remembers that the scene must still be uncovered
 * if the popup goes without its exit animation.
 */
#include "shell/ValdrunePopupLayer.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "shell/Ui.h"
#include "shell/ValdruneMainLayer.h"
#include "shell/help/FeatureTipLayer.h"
#include "shell/help/HelpPopupLayer.h"

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kDotScale = 0.01f;
constexpr float kOvershootScale = 1.1f;

/// Where a sliding popup stands while it is out of sight.
Point offstage(PopupAnimation slide) {
    // In a window of 800 by 480, a slide from the left starts at (-800, 0) and one from the bottom
    // at (0, -480).
    const Size window = Director::shared().getWindowSize();
    return slide == PopupAnimation::SlideFromLeft ? Point(-window.width, 0) : Point(0, -window.height);
}

// Both are null for a popup that does not move.

Action* entrance(ValdrunePopupLayer* popup) {
    switch (const PopupAnimation animation = popup->getAnimationType()) {
    case PopupAnimation::SlideFromLeft:
    case PopupAnimation::SlideFromBottom:
        // The popup is moved out at once, before the action runs, so that it does not flash up at
        // its resting place, the origin.
        popup->setPosition(offstage(animation));
        return act::moveTo(kSlideSeconds, {});
    case PopupAnimation::Pop: return pop::in(popup);
    default: return nullptr;
    }
}

Action* departure(PopupAnimation animation) {
    switch (animation) {
    case PopupAnimation::SlideFromLeft:
    // This movement is relative: from the resting place at the origin it ends where the entrance
    // began.
    case PopupAnimation::SlideFromBottom: return act::moveBy(kSlideSeconds, offstage(animation));
    case PopupAnimation::Pop: return pop::out();
    default: return nullptr;
    }
}

/// Other than `leaving`, which is on its way out.
bool hasOpenPopup(const Node& scene, const Node* leaving = nullptr) {
    return std::ranges::any_of(scene.getChildren(), [leaving](const Node* child) {
        // Direct children of the scene are looked at, and a popup that is already closing no
        // longer counts as open.
        const auto* popup = dynamic_cast<const ValdrunePopupLayer*>(child);
        return popup && popup != leaving && !popup->getIsClosing();
    });
}

void tellScene(void (ValdruneMainLayer::*hook)()) {
    if (ValdruneMainLayer* scene = ValdruneMainLayer::current()) (scene->*hook)();
}

YkMenu* addCornerButton(ValdrunePopupLayer* popup, const char* image, float x, float height, MenuCallback onTap) {
    YkMenu* menu = ui::menuOf(ui::imageButton(popup, image, {x, 0.5f + height / 2 - 0.02f}, 0.12f, std::move(onTap)));
    menu->setZOrder(100);
    return menu;
}

} // namespace

Action* pop::in(YkPopupLayer* popup) {
    // The scale is set right away, so that the popup is not seen at full size before the action
    // starts.
    popup->setScale(kDotScale);
    // The backdrop is a node of its own and has to be put one step below the popup to stay behind
    // it.
    if (Node* backdrop = popup->getBackdrop()) backdrop->setZOrder(popup->getZOrder() - 1);
    // The two parts last 0.22 + 0.08 = 0.3 seconds, as long as a slide.
    return act::sequence({act::scaleTo(0.22f, kOvershootScale), act::scaleTo(0.08f, 1)});
}

Action* pop::out() {
    return act::sequence({act::scaleTo(0.08f, kOvershootScale), act::scaleTo(0.22f, kDotScale)});
}

float ValdrunePopupLayer::getScreenRatioFactor() {
    const Size window = Director::shared().getWindowSize();
    // A window of 1920 by 1080 gives 0.5625 * 1.5 = 0.84; 960 by 640 gives exactly 1, and squarer
    // windows are held at 1.
    return std::min(1.0f, window.height / window.width * 1.5f);
}

// Coming and going

void ValdrunePopupLayer::enterAnimation(bool isReentry) {
    // swapEndCallback hid the popup when it stepped aside. A return does not pass through
    // enterEndCallback, so the scene's hook and the tip belong to the first entrance.
    if (isReentry) setShown(true);
    Action* movement = entrance(this);
    if (isReentry) {
        if (movement) runAction(movement);
    } else if (movement) {
        runAction(act::sequence({movement, act::call([this] { enterEndCallback(); })}));
    } else {
        enterEndCallback();
    }
}

void ValdrunePopupLayer::enterEndCallback() {
    // Closed before it had arrived: the scene has been uncovered already, and nothing would uncover it again.
    if (m_isClosing) return;
    m_hasCoveredScene = true;
    tellScene(&ValdruneMainLayer::popupLayerEnterEnd);
    onEnterEnd();
}

void ValdrunePopupLayer::onEnterEnd() {
    FeatureTipLayer::showIfDue(getTag());
}

void ValdrunePopupLayer::exitAnimation(PopupMode mode) {
    m_hasCoveredScene = false; // from here on, the closing tells the scene
    const ValdruneMainLayer* scene = ValdruneMainLayer::current();
    // A popup closed by onBack is marked as closing and is not counted here. One that steps aside
    // without that mark counts itself, so isLast is false for it.
    const bool isLast = scene && !hasOpenPopup(*scene);
    if (isLast) tellScene(&ValdruneMainLayer::popupLayerExitBegin);

    Action* movement = departure(m_animation);
    // The answer is captured now, because other popups may open or close while the movement runs.
    const auto finish = [this, mode, tellsScene = isLast || !movement] {
        mode == PopupMode::HandOver ? replaceEndCallback() : swapEndCallback();
        if (tellsScene) tellScene(&ValdruneMainLayer::popupLayerExitEnd);
    };
    if (movement) {
        runAction(act::sequence({movement, act::call(finish)}));
    } else {
        finish();
    }
}

/// A popup that goes at once, without its closing animation, still uncovers the scene when it was the last one open;
/// otherwise the scene would hide its controls for good.
void ValdrunePopupLayer::onExit() {
    ValdruneMainLayer* scene = ValdruneMainLayer::current();
    // Reading the flag also clears it, so that one cover is not undone twice. This popup is passed
    // as the one leaving, since it may still be among the children without being marked as
    // closing.
    const bool uncovers = std::exchange(m_hasCoveredScene, false) && scene && getParent() == scene && scene->isRunning()
                          && !hasOpenPopup(*scene, this);
    YkPopupLayer::onExit();
    if (!uncovers) return;
    scene->popupLayerExitBegin();
    scene->popupLayerExitEnd();
}

// The popup stays in the scene, invisible, so that it can enter again; replaceEndCallback lets it
// go instead.
void ValdrunePopupLayer::swapEndCallback() {
    setShown(false);
    nextPopupLayerEnter(false);
}

void ValdrunePopupLayer::replaceEndCallback() {
    leave();
    nextPopupLayerEnter(false);
}

void ValdrunePopupLayer::setShown(bool isShown) {
    setVisible(isShown);
    if (Node* backdrop = getBackdrop()) backdrop->setVisible(isShown);
}

void ValdrunePopupLayer::onBack() {
    // A repeated tap finds the flag already set and does nothing, so the exit is started once.
    if (!std::exchange(m_isClosing, true)) showNextPopupLayer(nullptr, PopupMode::HandOver);
}

void ValdrunePopupLayer::helpCallback() {
    showNextPopupLayer(HelpPopupLayer::create(getHelpFileName()), PopupMode::StepAside);
}

// Furniture

void ValdrunePopupLayer::createCloseButton(float width, float height) {
    // A width of 0.8 puts the button's centre at 0.5 + 0.4 - 0.02 = 0.88. The tap ends in the
    // virtual onBack, so a subclass's own way of closing applies here too.
    addCornerButton(this, "button_close.png", 0.5f + width / 2 - 0.02f, height, [this] {
        backCallback();
    })->setTouchSoundFileName("common_close.mp3");
}

void ValdrunePopupLayer::createHelpButton(float width, float height) {
    addCornerButton(this, "button_help.png", 0.5f - width / 2 + 0.02f, height, [this] { helpCallback(); });
}

void ValdrunePopupLayer::createTitleButton(float width, float height) {
    createCloseButton(width, height);
    createHelpButton(width, height);
}

void ValdrunePopupLayer::createImageTitle(const std::string& image, float /*width*/, float height) {
    ui::icon(this, image, {0.5f, 0.5f + height / 2 + 0.02f}, 0.16f)->setZOrder(1);
}

void ValdrunePopupLayer::createTextTitle(const std::string& text, float /*width*/, float height) {
    const Rect bounds = ui::shapeOf(this, "title_text_bg_3.png", {0.5f, 0.5f + height / 2 + 0.045f}, 0.08f);
    ui::image(this, "title_text_bg_3.png", bounds);
    m_title = ui::label(this, text, 0.048f, bounds, {.color = ui::kGold});
}

void ValdrunePopupLayer::setTitleText(const std::string& text) {
    // There is a label only after createTextTitle; for a popup with a picture title or none, the
    // call does nothing.
    if (m_title) m_title->setString(text);
}
