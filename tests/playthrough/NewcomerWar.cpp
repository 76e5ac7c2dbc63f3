// The campaign, the lairs and the marches.

#include "campaign/CampaignGame.h"
#include "data/campaign/CampaignData.h"
#include "data/city/Building.h"
#include "data/player/Cost.h"
#include "data/troops/TroopCache.h"
#include "data/worldmap/WorldMap.h"
#include "data/worldmap/WorldMapItem.h"
#include "playthrough/Newcomer.h"
#include "shell/Screens.h"
#include "worldmap/MapGame.h"

namespace {

constexpr int kMostAttempts = 3;

// Tries the ids from the highest down. 201 is the fallback and is not checked against the
// research.
const Troop& bestWarrior() {
    const auto isKnown = [](int id) { return Newcomer::me().isEffectExistInResearch(EffectType::TroopUnlock, id); };
    return *TroopCache::getInstance()->getTroop(isKnown(203) ? 203 : isKnown(202) ? 202 : 201);
}

/// The nearest, within a screenful of home.
std::optional<Cell> lairNearHome(int level) {
    constexpr int kMostReach = 3;
    // The square around home grows by one cell on each side, so the first hit is the nearest, with
    // a diagonal step counted as one.
    for (int reach = 1; reach <= kMostReach; ++reach)
        for (int row = kHome.row - reach; row <= kHome.row + reach; ++row)
            for (int column = kHome.column - reach; column <= kHome.column + reach; ++column) {
                const WorldMapItem* item = mapWindow().getItem(row, column);
                if (item && item->getType() == MapItemType::Lair && item->getLevel() == level) return Cell{row, column};
            }
    return std::nullopt;
}

} // namespace

/// Towards a full march of the best warriors, with half of what is in stock at most.
void Newcomer::fillArmy() {
    const Troop& troop = bestWarrior();
    int64_t amount = me().getFinalTroopSize() - troop.getAmount();
    // With 900 in stock at 30 each, 30 warriors could be paid for and at most 15 are trained.
    for (const Cost* cost : troop.getCostArray())
        amount = std::min(amount, me().getStatus(cost->getFinalStatus()) / cost->getFinalAmount() / 2);
    // Small gaps are left open: with a march of 500, training starts above 50. An amount below
    // zero, when more warriors are at hand than can march, is passed over as well.
    if (amount > me().getFinalTroopSize() / 10) train(troop, amount);
}

bool Newcomer::fight() {
    stepUntil([&] { return shows(ScreenTag::Combat); });
    settle();
    arena::playCarefully(*this);
    // Has to be read before the loop below closes the result.
    const bool isWon = !shows("tag_defeat.png");
    while (shows(ScreenTag::Combat)) closePopup();
    return isWon;
}

void Newcomer::winCampaignUpTo(const Level& goal) {
    for (const Level* level : goal.getCampaign()->getLevelArray()) {
        // The order of the two tests matters: a level past the goal must not enter the set. A
        // level enters it before it is fought, so a later goal in the same campaign skips it.
        if (level->getId() > goal.getId() || !m_levelsWon.insert(level->getId()).second) continue;
        // The attempt comes before the count is compared, so the third defeat in a row is the
        // last.
        for (int attempts = 1; !attempt(*level); ++attempts)
            if (attempts == kMostAttempts) fail(level->getName() + " is too hard");
    }
}

bool Newcomer::attempt(const Level& level) {
    returnToCity();
    fillArmy();
    waitForStock([&] { return me().getEnergy() >= level.getEnergy(); }, "energy");
    tapBanner();
    // The banner may stop short of the level list; then the campaign is picked by its picture.
    if (popups().empty()) {
        scrollTo(level.getCampaign()->getImageName());
        tap(level.getCampaign()->getImageName());
    }
    tap(findAll(level.getName()).at(0)->getParent());
    tap("start_a_level");
    launchAll(*this);
    return fight();
}

void Newcomer::march(Cell target, std::initializer_list<Target> orders) {
    // Coming from pursue(), the banner still has to lead to the map; clearLair() has already
    // tapped it.
    if (!shows(ScreenTag::WorldMap)) tapBanner();
    searchFor(*this, target);
    tapCell(*this, target);
    tapAll(orders);
    launchAll(*this);
    if (me().getPendingOrderArray().empty()) fail("the army does not set out");
}

void Newcomer::clearLair(int level) {
    build(BuildingId::Hospital, level);
    fillArmy();
    // Building and training end in the city, so the banner comes after them. It leads to the map
    // that lairNearHome() reads.
    tapBanner();
    const std::optional<Cell> lair = lairNearHome(level);
    if (!lair) fail("no such lair is in sight");
    march(*lair, {"attack_city"});
    waitUntil([] { return me().getAttackLairArmyCount() > 0; }, "the army to the lair");
    tapAll({"tag_army_normal.png", "challenge"});
    if (!fight()) fail("the lair is too hard");
    waitForOrders();
}
