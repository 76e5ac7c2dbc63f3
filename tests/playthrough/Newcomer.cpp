/*
 * Carries out one main quest after another by taps, typing and waiting. finishMainQuest() is the
 * way in: pursue() picks the deeds by the quest's type, the waits let the game's clock run until
 * orders are done or stock is there, and the banner is tapped at the end to claim the reward. The
 * steps count on the screen that the one before has left, the city or an open popup, so their
 * order matters. The longest wait for stock is kept along the way.
 */
#include "playthrough/Newcomer.h"

#include "data/campaign/CampaignCache.h"
#include "data/items/GearData.h"
#include "data/items/ItemId.h"
#include "data/progress/Quest.h"
#include "data/settings/AccountCache.h"
#include "data/troops/TroopCache.h"
#include "engine/core/Clock.h"
#include "engine/core/Text.h"
#include "items/GearGame.h"
#include "shell/Screens.h"
#include "shell/help/FeatureTipLayer.h"
#include "worldmap/MapGame.h"
#include "yk/ui/YkMainLayer.h"
#include "yk/util/Utils.h"

namespace {

constexpr int kExpPotion = 1400;
constexpr int kFirstGem = 5001;
constexpr Cell kWeakCity{302, 300};

bool isMainQuestDone() {
    return Newcomer::me().getMainQuestData()->getIsComplete();
}

} // namespace

// While Game is being constructed the overrides of this class are not yet in force, so the guide
// is sent away here. The start time is taken before that, and closing the first popups already
// counts as time played.
Newcomer::Newcomer() : Game(Start::City, {.tips = true}), m_startMillis(wallMillis()) {
    settle();
    closeAllPopups();
}

const Quest& Newcomer::mainQuest() {
    return *me().getMainQuestData()->getQuest();
}

Driver::Duration Newcomer::timePlayed() const {
    return std::chrono::milliseconds(wallMillis() - m_startMillis);
}

bool Newcomer::hasHeardTip(int groupId) const {
    return AccountCache::getInstance()->getCurrentAccount()->isFeatureTipGroupShown(groupId);
}

void Newcomer::finishMainQuest() {
    const Quest& quest = mainQuest();
    if (!isMainQuestDone()) pursue(quest);
    returnToCity();
    if (!isMainQuestDone()) fail("the quest is still open");
    tapBanner();
    closeAllPopups();
    // Compared by address: the reward counts as given once another Quest object has taken the old
    // one's place.
    if (&mainQuest() == &quest) fail("the reward was not given");
}

// Goes over the quest's type twice. The first switch serves the quests with a route of their own,
// some of which tap the banner deeper down. What falls through its default is done where the
// banner leads, and a type unknown to both fails.
void Newcomer::pursue(const Quest& quest) {
    using enum QuestType;
    const int subject = static_cast<int>(quest.getParam());
    const int target = static_cast<int>(quest.getProgressMax());
    switch (quest.getType()) {
    case BuildingLevelUp: return build(BuildingId{subject}, target);
    case ResearchLevelUp: return research(subject, target);
    case AssignWorker: return assignWorkers(BuildingId{subject});
    case TrainTroop:
    case BuildTrap: return train(*TroopCache::getInstance()->getTroop(subject), target);
    case AttackCampaignLevel: return winCampaignUpTo(*CampaignCache::getInstance()->getLevel(subject));
    case AttackLairLevel: return clearLair(target);
    case Harvest: march(kFarm, {"harvest"}); return waitForOrders();
    case AttackPlayer: march(kWeakCity, {"attack_city", "attack_immediately"}); return waitForOrders();
    default: break;
    }

    // The rest is done on the spot, wherever the banner leads.
    tapBanner();
    switch (quest.getType()) {
    case PlayBlackjack: return playBlackjack();
    case UseItem: return useItem("special", kExpPotion, "use");
    case UseBookOfLeadership:
        // Only what is still missing is used: with a target of 5 and a progress of 2, three books.
        return useItem("special", ItemId::BookOfLeadership, "use", target - me().getMainQuestData()->getProgress());
    case MergeItem: return useItem("gem", kFirstGem, "merge");
    case ForgeGear: return tapAll({"gear_craft_10.png", "forge"});
    case UseGear: return tapAll({"face_weapon.png", "gear_10.png", "equip"});
    case BreakGear: openGear(false); return tapAll({"break", "ok"});
    case EmbedRune: openGear(true); return tap("change_rune");
    case EmbedGem:
        openGear(true);
        tap("embed_gem");
        return useItem("gem", kFirstGem + 1, "embed");
    case BuyGem: return tap("tag_sale_off_70.png");
    case UseHeroSkillPoint: return tapAll({"skill", "bg_hero_skill_0.png", "level_up"});
    case Alliance: return tap("join");
    case ChangeNickname:
        tap("rename");
        tapAt(at(0.5f, 0.5f));
        type("Roland");
        return tap("ok");
    default: fail("nobody can do such a quest alone");
    }
}

// Getting about

/// Nobody watches the animations, so ten frames a second will do.
void Newcomer::runFrame(Duration time) {
    // A lower bound, not a fixed step: a frame of 16 ms becomes 100 ms, while a leap of 5 s passes
    // unchanged.
    Game::runFrame(std::max<Duration>(time, 100ms));
}

void Newcomer::settle() {
    Game::settle();
    if (Node* guide = YkMainLayer::currentMainLayer()->getChildByTag(FeatureTipLayer::kTag)) {
        guide->removeFromParent();
    }
}

void Newcomer::tapBanner() {
    tap(mainQuest().getDescription());
    // The banner has to bring either a popup or another screen.
    if (popups().empty() && shows(ScreenTag::City)) fail("the quest's banner leads nowhere");
}

void Newcomer::tapAll(std::initializer_list<Target> targets) {
    for (const Target& target : targets) tap(target);
}

void Newcomer::returnToCity() {
    closeAllPopups();
    if (shows(ScreenTag::City)) return;
    tap(shows(ScreenTag::WorldMap) ? "button_city.png" : "button_close.png");
    closeAllPopups();
}

void Newcomer::waitUntil(const std::function<bool()>& condition, const std::string& what) {
    constexpr Duration kLeap = 5s;
    if (condition()) return;
    // The limit is checked before each leap, so a vain wait fails at 3605 s, after 721 leaps.
    for (Duration waited{}; !condition(); waited += kLeap) {
        if (waited > 1h) fail("an hour's wait does not bring " + what);
        runFrame(kLeap);
    }
    settle();
}

void Newcomer::waitForStock(const std::function<bool()>& suffices, const std::string& what) {
    const Duration before = timePlayed();
    waitUntil(suffices, what);
    // Keeps the longest single wait and not the sum: waits of 4 and 7 minutes leave 7.
    m_longestShortage = std::max(m_longestShortage, timePlayed() - before);
}

void Newcomer::waitForOrders() {
    waitUntil([] { return me().getPendingOrderArray().empty(); }, "the end of the orders");
    if (popups().size() > 1) advance(4s); // what has been unlocked is shown for a while
    returnToCity();
}

// Deeds on the spot

void Newcomer::useItem(const char* category, int itemId, const char* verb, int times) {
    if (me().getItemCount(itemId) < times) fail(strFormat("%d of item %d are needed", times, itemId));
    openItem(*this, category, itemId);
    // A use may open popups of its own. They are closed down to this depth before the next tap, so
    // that the verb is looked for on the same popup each time.
    const size_t depth = popups().size();
    for (int use = 0; use < times; ++use) {
        while (popups().size() > depth) closePopup();
        tap(verb);
    }
}

void Newcomer::openGear(bool isWorn) {
    const GearData* piece =
        Utils::findFirst(me().getGearDataArray(), [&](const GearData* gear) { return gear->getIsUsed() == isWorn; });
    if (!piece) fail("no piece of gear suits");
    tapCard(*this, piece->getId());
}

void Newcomer::playBlackjack() {
    // Each hand is stood on as dealt, and new ones follow until the quest itself reports that it
    // is done.
    tap("bg_casino_normal.png");
    while (!isMainQuestDone()) tap(canTap("continue") ? "continue" : "blackjack_stand");
}
