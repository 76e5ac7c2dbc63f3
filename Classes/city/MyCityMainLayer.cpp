/*
 * Runs the city scene from its entry on: it builds the background, the HUD and the attack warning,
 * then opens a screen asked for beforehand or else greets the player with at most one prompt or
 * page. The request sits in static fields, so it can be set before the scene exists, and the entry
 * uses it up. Net replies and message box answers go to the base class first and are looked at
 * here only if it leaves them. A popup that has entered hides the HUD and the buildings, and one
 * that starts to leave brings them back.
 */
#include "city/MyCityMainLayer.h"

#include "city/BuildingSprite.h"
#include "city/CityUi.h"
#include "city/MyCityBackgroundLayer.h"
#include "city/MyCityForegroundLayer.h"
#include "city/NewsPopupLayer.h"
#include "city/PendingOrderLayer.h"
#include "data/city/Building.h"
#include "data/progress/DailyReward.h"
#include "data/progress/FeatureUnlock.h"
#include "data/settings/AccountCache.h"
#include "data/settings/PlatformParam.h"
#include "data/settings/Profile.h"
#include "shell/GameShell.h"
#include "shell/JavaBridge.h"
#include "shell/Requests.h"
#include "shell/Screens.h"
#include "shell/help/FeatureTipLayer.h"
#include "shell/popups/SettingsPopupLayer.h"
#include "shell/widgets/AttackWarning.h"

namespace {

constexpr const char* kMusic = "city.mp3";
/// The login channel whose store expects the game to ask for unfinished purchases.
constexpr int kRestoringLoginType = 12;

/// Each prompt is put to an account once, whatever the answer.
bool askIfDue(int tipGroup, const char* key, int tag) {
    if (!FeatureUnlockCache::getInstance()->shouldShowFeatureTipGroup(-1, -1, tipGroup)) return false;
    askQuestion(tr(key), tag);
    if (Account* account = AccountCache::getInstance()->getCurrentAccount()) account->addFeatureTipGroupShown(tipGroup);
    return true;
}

// With an unlock level of 5, a Stronghold at level 4 gives false whatever the player's own flag
// says.
bool isDailyRewardDue() {
    return ownBuildingLevel(BuildingId::Stronghold) >= DailyRewardCache::getInstance()->getUnlockLevel()
           && ownPlayer()->getDailyRewardAvailable() == 1;
}

// The account is marked on the OK itself, before the page opens and without knowing whether a
// rating was given.
void rateGame() {
    if (Account* account = AccountCache::getInstance()->getCurrentAccount()) account->setIsGameRated(1);
    if (const PlatformParam* platform = PlatformParamCache::getInstance()->getCurrentPlatformParam())
        GameShell::openUrl(platform->getRateUrl());
}

} // namespace

// The pair waits in static fields until an entry takes it; a second call before then replaces the
// first.
void MyCityMainLayer::setOpenTarget(OpenAction action, int target) {
    s_openAction = action;
    s_openTarget = target;
}

MyCityMainLayer::MyCityMainLayer() {
    setTag(ScreenTag::City);
    addMusicFile(kMusic);
    addUsedImageNames({"bg_1.png", "bg_2.png"});
    for (const Building* building : BuildingCache::getInstance()->getBuildingArray()) {
        // A building may lack some of its four pictures, so an empty name is skipped instead of
        // declared.
        for (const std::string& image : {building->getImageName(), building->getNameImageName(),
                                         building->getNotBuildImageName(), building->getShadowImageName()})
            if (!image.empty()) addUsedImageName(image);
    }
    for (const int building : {1, 2, 3, 4, 5, 6, 7, 12})
        addUsedImageName(strFormat("building_%d_effect_0.png", building));
    addPlistFile("building_ani_res.plist");
    addUsedImageNames({"buble_gift_blue.png", "buble_farmer.png", "buble_merchant.png", "buble_miner.png",
                       "buble_officer.png", "buble_research.png", "buble_wounded.png", "buble_prisoner.png",
                       "buble_starving.png"});
}

void MyCityMainLayer::onEnterFinished() {
    ValdruneMainLayer::onEnterFinished();
    m_view = MyCityBackgroundLayer::create(this);
    m_hud = MyCityForegroundLayer::create(this);
    AttackWarning::create(this);

    // A request takes the place of the greeting, and a feature tip already on the layer holds the
    // greeting back.
    if (s_openAction != OpenAction::None) {
        openRequestedScreen();
    } else if (!getChildByTag(FeatureTipLayer::kTag)) {
        greet();
    }
    Yk::sharedYk()->playMusic(kMusic);
    updateByData();

    // The exchange stands first in the condition, so the first entry clears the flag under any
    // login type, and later entries skip the call until `resetFirstTime`.
    if (std::exchange(s_isFirstTime, false) && Profile::getInstance()->getLoginType() == kRestoringLoginType)
        to_java::restorePurchase();
}

void MyCityMainLayer::openRequestedScreen() {
    // Both fields are reset before anything opens, so a request is served once, even if
    // `requireFeature` turns the Forge down.
    const OpenAction action = std::exchange(s_openAction, OpenAction::None);
    const int target = std::exchange(s_openTarget, -1);
    if (action == OpenAction::Building) {
        BuildingSprite::showBuildingLayer(static_cast<BuildingId>(target), nullptr);
    } else if (action == OpenAction::Screen && target == kForge && requireFeature(Feature::Forge)) {
        showPopupLayer(screens::createForge());
    }
}

/// Shows the first of the prompts and pages that is due, and no other.
void MyCityMainLayer::greet() {
    if (askIfDue(TipGroupId::BindAccount, "bind_account_prompt", kTagBindPrompt)) return;
    if (askIfDue(TipGroupId::RateGame, "rate_game_prompt", kTagRatePrompt)) return;
    if (isDailyRewardDue()) {
        showPopupLayer(screens::createDailyReward());
    } else if (NewsPopupLayer::isDue(m_isFromWelcomeLayer)) {
        NewsPopupLayer::setHiddenToday(false);
        showPopupLayer(NewsPopupLayer::create());
    }
}

bool MyCityMainLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    if (ValdruneMainLayer::onMessageLayerResult(button, tag, userObject)) return true;
    if (tag == kTagRatePrompt && button == kButtonOk) rateGame();
    if (tag == kTagBindPrompt && button == kButtonOk) showPopupLayer(SettingsPopupLayer::create());
    // A declined prompt counts as handled too, though nothing follows from it.
    return tag == kTagRatePrompt || tag == kTagBindPrompt;
}

bool MyCityMainLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (ValdruneMainLayer::onReceiveNetResponse(reply)) return true;
    // The view is brought up to date, yet the result stays false: the reply is not reported as
    // used up.
    if (reply->getID() == MessageId::BuildingLevelUp && reply->succeeded()) updateByData();
    return false;
}

void MyCityMainLayer::popupLayerEnterEnd() {
    // On entry `m_hud` is set after `m_view`, so this one test covers both pointers.
    if (!m_hud) return;
    m_hud->setVisible(false);
    m_view->hideAllBuilding();
}

void MyCityMainLayer::popupLayerExitBegin() {
    if (!m_hud) return;
    m_hud->setVisible(true);
    m_view->showAllBuilding();
    if (m_hud->hasOrderList() && !ownPlayer()->getPendingOrderArray().empty())
        FeatureTipLayer::showIfDue(PendingOrderLayer::kTag);
}
