// Building, researching and training, with what each needs first.

#include "city/CityGame.h"
#include "data/city/Building.h"
#include "data/city/Research.h"
#include "data/city/ResearchGraph.h"
#include "data/player/Cost.h"
#include "data/progress/Quest.h"
#include "data/troops/Troop.h"
#include "playthrough/Newcomer.h"

namespace {

/// Where the main quest's banner should lead.
BuildingId buildingOf(const Quest& quest) {
    switch (quest.getType()) {
    case QuestType::BuildingLevelUp:
    case QuestType::AssignWorker: return static_cast<BuildingId>(quest.getParam());
    case QuestType::ResearchLevelUp: return BuildingId::Academy;
    case QuestType::TrainTroop: return BuildingId::Barrack;
    case QuestType::BuildTrap: return BuildingId::DefenceCenter;
    // For such a quest open() taps the building itself.
    default: return BuildingId::None;
    }
}

bool employsWorkers(BuildingId id) {
    return !Building::id2WorkerName(id).empty();
}

const char* tabOf(const Research* research) {
    const auto isItsBox = [&](const ResearchGraph* element) {
        const auto* box = dynamic_cast<const ResearchGraphResearch*>(element);
        return box && box->getResearch() == research;
    };
    return std::ranges::any_of(ResearchGraphCache::getInstance()->getTroopGraphArray(), isItsBox) ? "troop"
                                                                                                  : "resource";
}

} // namespace

// Goes by the banner when the main quest points to this building, and so tries the banner's route
// too; otherwise it taps the building. Both start from the city, so the way back comes first.
void Newcomer::open(BuildingId id) {
    returnToCity();
    if (buildingOf(mainQuest()) == id) return tapBanner();
    tapBuilding(*this, id);
}

// Raises the building one level at a time, each with its own preparation, order and wait. A
// building that is already high enough skips the loop but may still get workers.
void Newcomer::build(BuildingId id, int level) {
    const Building* building = BuildingCache::getInstance()->getBuilding(id);
    for (int current = ownBuildingLevel(id); current < level; ++current) {
        // The level owned is also the index of the next one: going from 2 to 4 takes the entries
        // at 2 and 3.
        prepareFor(*building->getLevelArray().at(current));
        open(id);
        current == 0 ? tap("build") : tapAll({"upgrade", "upgrade"});
        if (me().getPendingOrderArray().empty()) fail("the work on " + building->getName() + " does not begin");
        waitForOrders();
    }
    if (level > 1 && employsWorkers(id)) {
        // This opens the popup, so assignWorkers() does not open the building a second time.
        tapBuilding(*this, id);
        assignWorkers(id);
    }
}

void Newcomer::research(int id, int level) {
    const Research* research = ResearchCache::getInstance()->getResearch(id);
    for (int current = ownResearchLevel(id); current < level; ++current) {
        prepareFor(*research->getLevelArray().at(current));
        open(BuildingId::Academy);
        if (canTap(tabOf(research))) tap(tabOf(research));
        scrollTo(research->getImageName());
        tapAll({research->getImageName(), current == 0 ? "research" : "upgrade"});
        if (me().getPendingOrderArray().empty()) fail("the work on " + research->getName() + " does not begin");
        waitForOrders();
    }
}

// Calls build() and research(), which call it again for their own levels, so a chain of
// prerequisites is worked off from its far end.
void Newcomer::prepareFor(const UpgradeLevel& level) {
    for (const BuildingPrerequisiteGroup* group : level.getPrerequisiteGroupArray()) {
        if (group->isQualified()) continue;
        // Of a group that is not yet met, the first member is pursued, whatever the others ask.
        const BuildingPrerequisite* first = group->getPrerequisiteArray().front();
        if (first->getType() == PrerequisiteType::BuildingLevel)
            build(BuildingId{first->getParam()}, first->getSubParam());
        else
            research(first->getParam(), first->getSubParam());
    }
    // Comes last, since the work on the prerequisites spends from the stock as well.
    saveUp(level.getCostArray());
}

void Newcomer::saveUp(const std::vector<Ref<Cost>>& costs, int64_t times) {
    for (const Cost* cost : costs) {
        // For 50 pieces at 20 each the stock has to reach 1000.
        const int64_t amount = times * cost->getFinalAmount();
        const int stock = cost->getFinalStatus();
        waitForStock([&] { return me().getStatus(stock) >= amount; },
                     std::to_string(amount) + ' ' + Player::status2Text(stock));
    }
}

/// As many as there is room for.
void Newcomer::assignWorkers(BuildingId id) {
    if (popups().empty()) open(id);
    tap("tag_plus.png");
    // A share above 1 pushes the slider to its end.
    slideTo(*this, 1.2f);
    tap("ok");
    closeAllPopups();
}

void Newcomer::train(const Troop& troop, int64_t amount) {
    // A trap is told from a troop by its duration, which decides the building, the tab and the
    // limit below.
    const bool isTrap = troop.getDuration() > 0;
    saveUp(troop.getCostArray(), amount);
    open(isTrap ? BuildingId::DefenceCenter : BuildingId::Barrack);
    if (!isTrap) tap("troop");
    scrollTo(troop.getImage());
    tap(troop.getImage());

    // The slider takes a share and not a number, so its maximum is worked out here. Stocks of 1000
    // and 600 at prices of 20 and 30 allow 50 and 20 pieces, so the most is 20.
    int64_t most = isTrap ? me().getTrapCapacity() - me().getTotalTrap() : INT64_MAX;
    for (const Cost* cost : troop.getCostArray())
        most = std::min(most, me().getStatus(cost->getFinalStatus()) / cost->getFinalAmount());
    constexpr float kToBeSure = 0.05f;
    // For 10 out of 20 the share is 0.5 + 0.05 = 0.55, or about 11: rather one too many than one
    // too few, which would leave the quest open.
    slideTo(*this, static_cast<float>(amount) / static_cast<float>(most) + kToBeSure);
    tap("troop_build");
    waitForOrders();
}
