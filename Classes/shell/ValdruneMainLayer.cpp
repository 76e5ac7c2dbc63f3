/*
 * Runs what the game's scenes have in common: fitting the picture to the window, counting down to
 * a server shutdown, leaving the app, and offering the shop when something runs out. Entering a
 * scene brings the countdown back, starts the one-second tick, takes up a waiting reconnect and
 * shows a due tip. Questions are asked in message boxes, and their answers return by tag to
 * `onMessageLayerResult`. The shutdown time and the retry time outlive a single scene, so a new
 * one carries on from them.
 */
#include "shell/ValdruneMainLayer.h"

#include "data/GameData.h"
#include "data/items/Shop.h"
#include "data/player/Player.h"
#include "data/player/ServerShutdown.h"
#include "data/player/Status.h"
#include "data/settings/Profile.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "shell/JavaBridge.h"
#include "shell/Requests.h"
#include "shell/Screens.h"
#include "shell/help/FeatureTipLayer.h"
#include "shell/widgets/SceneOverlay.h"
#include "shell/widgets/ToastSprite.h"
#include "yk/ui/YkActions.h"
#include "yk/ui/YkPopupLayer.h"

namespace {

/// The time left until the server shuts down. The app ends with it.
class ShutdownCountdown final : public YkNode {
public:
    static constexpr int kTag = 120000;
    static constexpr int kZOrder = 10000;

    // Rebuilds everything from the time that remains now, so it can be called again whenever the
    // announcement changes. The old children go first, which leaves the overlay empty once the
    // announcement is withdrawn.
    void restart() {
        removeAllChildren();
        if (!server_shutdown::isAnnounced()) return;
        const int64_t millis = server_shutdown::getTimeRemain();
        ui::panel(this, ui::kNoticeSkin, {0.5f, 0.5f, 0.2f, 0.125f});
        ui::label(this, tr("server_will_shutdown"), 0.03125f, {0.5f, 0.53125f, 0, 0.0625f});
        // The two rows are 0.0625 high with centres 0.0625 apart, so together they fill the panel
        // from 0.4375 to 0.5625. The action counts in seconds: 90000 ms runs for 90, and then the
        // callback ends the app.
        ui::number(this, millis, YkNumberToStringMode::MinuteSecond, 0.03125f, {0.5f, 0.46875f, 0, 0.0625f})
            ->runAction(YkSequenceStoppable::create({YkActionLabelTimerTo::create(static_cast<float>(millis) / 1000, 0),
                                                     act::call([] { shutdownEndCallback(); })}));
    }

private:
    static void shutdownEndCallback() { ValdruneMainLayer::exitApp(); }
};

/// How long one point takes to come back, for the groups that sell what also recovers by itself.
std::optional<int64_t> recoveryTime(ShopGroupType type) {
    if (type == ShopGroupType::Energy) return GameData::getInstance()->getEnergyRestoreDuration();
    if (type != ShopGroupType::Stamina) return std::nullopt;
    const Player* player = Player::getInstance();
    // Before there is a player, the general value from the game data stands in for the player's
    // own.
    return player ? player->getStaminaRecoverDuration() : GameData::getInstance()->getStaminaRecoverDuration();
}

bool platformAsksBeforeQuitting() {
    constexpr int kWithoutExitDialog[] = {5, 9, 16};
    const Profile* profile = Profile::getInstance();
    return !profile->isUseQuorlexAccount() && std::ranges::count(kWithoutExitDialog, profile->getLoginType()) == 0;
}

} // namespace

ValdruneMainLayer* ValdruneMainLayer::current() {
    return dynamic_cast<ValdruneMainLayer*>(currentMainLayer());
}

bool ValdruneMainLayer::init() {
    // The base comes first; the letterbox then needs the parent scene, and is left out if there is
    // none.
    YkMainLayer::init();
    addLetterbox();
    return true;
}

/// On a window squarer than 3:2 the scene keeps that shape, between two borders.
void ValdruneMainLayer::addLetterbox() {
    const Size window = Director::shared().getWindowSize();
    // The height that gives 3:2 at this width. A window of 1024 by 768 gets about 683, so the
    // layer moves up by about 43; one of 960 by 640 gets exactly 640 and is left alone.
    const float height = window.width * 640 / 960;
    Node* scene = getParent();
    if (window.height <= height || !scene) return;
    setContentSize({window.width, height});
    setPositionY((window.height - height) / 2);

    const float border = Utils::getRatioHeight("border_screen_h.png", 1, scene);
    // Puts the inner edge of each strip on the edge of the area. With an area of 0.889 of the
    // window and a border of 0.05, the centres lie 0.469 from the middle, and the inner edges
    // 0.444, which is half of 0.889.
    const float fromCentre = (height / window.height + border) / 2;
    for (const float y : {0.5f - fromCentre, 0.5f + fromCentre})
        addScreenBorder("border_screen_h.png", {0.5f, y, 1, border});
}

void ValdruneMainLayer::addScreenBorder(const std::string& image, const Rect& bounds) {
    Node* scene = getParent();
    if (!scene) return;
    const Ref<Node> strip = ui::image(scene, image, bounds); // laid out against the window, then moved in here
    // The `Ref` keeps the strip alive while it has no parent. Subtracting this layer's position
    // then leaves it at the same place in the window, although the layer has been moved.
    strip->removeFromParent();
    strip->setPosition(strip->getPosition() - getPosition());
    addChild(strip, YkPopupLayer::kZOrderStep - 1); // above everything of the scene, below the first popup
}

void ValdruneMainLayer::onEnterFinished() {
    YkMainLayer::onEnterFinished();
    if (server_shutdown::isAnnounced()) showShutdownToast();
    schedule(&ValdruneMainLayer::tick, 1);
    takeUpRetry();
    FeatureTipLayer::showIfDue(getTag());
}

void ValdruneMainLayer::popupLayerExitEnd() {
    FeatureTipLayer::showIfDue(getTag());
}

// Leaving

void ValdruneMainLayer::exitApp() {
    Director::shared().end();
}

void ValdruneMainLayer::exitAppToRestart() {
    s_isRestartWanted = true;
    exitApp();
}

void ValdruneMainLayer::setShutdownTimeRemain(int64_t millis) {
    // Only stores the time; the overlay on stage follows when `showShutdownToast` is called.
    server_shutdown::setTimeRemain(millis);
}

void ValdruneMainLayer::showShutdownToast() {
    if (auto* countdown = sceneOverlay<ShutdownCountdown>(ShutdownCountdown::kZOrder, OverlayPlace::BelowBoxes))
        countdown->restart();
}

void ValdruneMainLayer::onBackKey() {
    // Where the platform asks, the question is left to the Java side. Otherwise the box's own tag
    // shows whether it is already open, so a second press does not stack another.
    if (platformAsksBeforeQuitting()) {
        to_java::requestExit();
    } else if (Profile::getInstance()->getLanguage() == Language::NotChosen) {
        exitApp(); // there is no text yet to ask with, and nothing to lose
    } else if (!getChildByTag(kTagQuit)) {
        // Above any spinner or box that comes after it, so that it can always be answered.
        Yk::sharedYk()->showMessageLayer(formatText("%s?", tr("quit")), YkMessageType::OkCancel, {}, {}, kTagQuit,
                                         true);
    }
}

// Questions

void ValdruneMainLayer::showNotEnoughPrompt(int code) {
    constexpr int kGearCraftMaterial = 800600;
    if (code == kGearCraftMaterial) return toast("not_enough_gear_craft");
    if (code == Status::RuneEssence) return toast("not_enough_rune_essence");

    const std::string name = Player::status2Text(code);
    // The group found here travels with the question as its number, and `onMessageLayerResult`
    // casts it back to open that shop. Without a group there is nothing to offer, so a toast has
    // to do.
    const ShopGroupType type = ShopGroup::currency2Type(code);
    if (type == ShopGroupType::None) return ToastSprite::show(tr("not_enough", name));

    const auto wait = recoveryTime(type);
    // The text with a duration takes the name twice, before and after the time.
    askQuestion(wait ? tr("not_enough_with_duration_prompt", name,
                          Utils::Num2String(*wait, YkNumberToStringMode::MinuteSecond), name)
                     : tr("not_enough_prompt", name),
                kTagNotEnough, static_cast<int>(type));
}

bool ValdruneMainLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    switch (tag) {
    case kTagNotEnough:
        if (button == kButtonOk) openShop(static_cast<ShopGroupType>(userObject.number()), ShopMode::Use);
        return true;
    case kTagLoggedInElsewhere:
    case kTagQuit:
        if (button == kButtonOk) exitApp();
        return true;
    case kTagRetry:
        // The box is let go whichever button was pressed. The time is checked because the wait may
        // have ended while the box was open, and then "ok" must not start another try.
        m_retryBox.reset();
        if (button == kButtonOk && s_retryAt != 0) retryNow();
        return true;
    case kTagSignInAgain:
        if (button == kButtonOk) returnToStartupLayer();
        return true;
    // Tags that are not handled here go on to the base class.
    default: return YkMainLayer::onMessageLayerResult(button, tag, userObject);
    }
}
