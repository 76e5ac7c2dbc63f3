/*
 * Draws the scrolling city and keeps its soldiers strolling along the road. The view builds the
 * container, frames it and passes data updates and visibility changes to it. Each soldier walks,
 * rests and then calls soldierMoveEnd again, which picks the next stroll, with the troop in its
 * user object supplying the frames. When a completed research order unlocks a troop, the view has
 * the container replace lower soldiers of that type.
 */
#include "city/MyCityBackgroundLayer.h"

#include "city/BuildingSprite.h"
#include "city/CityUi.h"
#include "data/city/Building.h"
#include "data/city/Research.h"
#include "data/orders/CityOrders.h"
#include "data/troops/TroopCache.h"
#include "engine/scene/Actions.h"
#include "engine/widgets/SpriteActions.h"
#include "protocol/pushes/ProtocolNotifyOrderComplete.h"
#include "shell/Frames.h"
#include "yk/ui/YkScrollView.h"

namespace {

constexpr int kSoldierCount = 5;
constexpr float kRoadY = 0.45f;
constexpr float kSecondsPerPoint = 0.015f;
constexpr float kSecondsPerFrame = 0.2f;

Troop* troopOf(const Node* soldier) {
    return static_cast<Troop*>(soldier->getUserObject());
}

/// A whole number of the soldier's widths, to the right if positive. One that would end near the edge that it heads
/// for is turned round, and none leaves the picture.
float chooseStroll(float x, float width, float roadLength) {
    // The width divides below, so a soldier without one stands still.
    if (width <= 0) return 0;
    // With a road of 1000 and a width of 40, 12 widths fit into half the road; a fraction of 0.5
    // then gives 6 widths, or 240.
    const float distance = std::floor(std::floor(roadLength / 2 / width) * randomFraction()) * width;
    const float margin = std::min(10 * width, roadLength / 6); // wide soldiers would leave no middle at all
    // The coin toss picks which edge is tested. With a margin of about 167, a soldier at 800 would
    // reach 1040 going right, past 833, so he goes left.
    const bool goesRight = randomBelow(2) == 0 ? x + distance <= roadLength - margin : x - distance < margin;
    return goesRight ? std::min(distance, roadLength - x) : -std::min(distance, x);
}

Action* walk(const Troop& troop, float distance) {
    const float seconds = std::abs(distance) * kSecondsPerPoint;
    const int frames = troop.getAnimationCount();
    // A stroll of 240 takes 3.6 seconds; with 4 frames of 0.2 seconds that holds 4 whole cycles,
    // and he glides through the last 0.4. A stroll shorter than one cycle moves without animation.
    const int cycles = frames > 0 ? static_cast<int>(seconds / kSecondsPerFrame) / frames : 0;
    Action* move = act::moveBy(seconds, {distance, 0});
    if (cycles == 0) return move;
    return act::parallel(
        {move, act::repeat(Utils::createAnimate(troop.getAnimation(), frames, kSecondsPerFrame), cycles)});
}

std::vector<Troop*> troopsUnlockedBy(const PendingOrder* completed) {
    // Other kinds of order fail the cast, and each missing link after it leads to the empty list.
    const auto* order = dynamic_cast<const PendingOrderResearch*>(completed);
    const ResearchData* research = order ? ownPlayer()->getResearchData(idOf(order->getResearch())) : nullptr;
    const ResearchLevel* level = research ? research->getCurrentResearchLevel() : nullptr;
    if (!level) return {};

    std::vector<Troop*> troops;
    for (const Effect* effect : level->getEffectArray()) {
        if (effect->getType() != EffectType::TroopUnlock) continue;
        if (Troop* troop = TroopCache::getInstance()->getTroop(effect->getParam())) troops.push_back(troop);
    }
    return troops;
}

} // namespace

// The container

bool MyCityBackgroundContainer::init() {
    ui::image(this, "bg_1.png", {0.25f, 0.5f, 0.5f, 1});
    ui::image(this, "bg_2.png", {0.75f, 0.5f, 0.5f, 1});
    addBuildings();
    addSoldiers();
    return true;
}

void MyCityBackgroundContainer::addBuildings() {
    for (Building* building : BuildingCache::getInstance()->getBuildingArray()) {
        const Rect bounds({building->getPosX(), building->getPosY()}, building->getDisplaySize(this));
        m_buildings.push_back(BuildingSprite::create(building, bounds, getPriority(), this));
    }
}

void MyCityBackgroundContainer::addSoldiers() {
    std::vector<Troop*> pool;
    for (const TroopType type : {TroopType::Warrior, TroopType::Mage, TroopType::Ranged})
        if (Troop* troop = TroopCache::getInstance()->getTopTierUnlockedTroop(type)) pool.push_back(troop);
    // With no troop unlocked there is nothing to draw from, and the road stays empty.
    if (pool.empty()) return;

    for (int i = 0; i < kSoldierCount; ++i) {
        Troop* troop = Utils::randomElement(pool);
        m_soldiers.push_back(addSoldier(troop, randomFraction(), 0.15f));
    }
}

YkSprite* MyCityBackgroundContainer::addSoldier(Troop* troop, float x, float height) {
    YkSprite* soldier = ui::frameIcon(this, formatText(troop->getAnimation(), 0), {x, kRoadY}, height);
    soldier->setZOrder(BuildingCache::getInstance()->getSoliderZOrder());
    // Must come before soldierMoveEnd, which reads the troop back to animate the walk.
    soldier->setUserObject(troop);
    soldierMoveEnd(soldier);
    return soldier;
}

void MyCityBackgroundContainer::soldierMoveEnd(Node* soldier) {
    const float distance =
        chooseStroll(soldier->getPositionX(), soldier->getBoundingBox().width, getContentSize().width);
    // Works as an endless loop: the last step starts the next stroll, after a rest of up to 3
    // seconds.
    soldier->runAction(
        act::sequence({act::flipX(distance > 0), walk(*troopOf(soldier), distance), act::delay(3 * randomFraction()),
                       act::call([this](Node* walker) { soldierMoveEnd(walker); })}));
}

void MyCityBackgroundContainer::refreshSoldier(Troop* troop) {
    for (YkSprite*& soldier : m_soldiers) {
        // An equal or higher tier stays, so a repeated notice changes nothing.
        if (troopOf(soldier)->getType() != troop->getType() || troopOf(soldier)->getTier() >= troop->getTier())
            continue;
        // Positions are in points but addSoldier takes a fraction: 300 on a picture 1200 wide
        // becomes 0.25.
        YkSprite* promoted = addSoldier(troop, soldier->getPositionX() / getContentSize().width, 0.1f);
        // Keeps a newcomer hidden and still if the city is covered at the moment.
        ui::setAnimating(promoted, soldier->isVisible());
        // The puff copies the place and order of the old soldier, so it comes before the removal.
        addPuff(soldier);
        removeChild(std::exchange(soldier, promoted));
    }
}

void MyCityBackgroundContainer::addPuff(const Node* soldier) {
    Node* puff = BuildingSprite::addSmoke(this, 0.15f);
    puff->setPosition(soldier->getPosition());
    puff->setZOrder(soldier->getZOrder());
    puff->runAction(act::sequence({BuildingSprite::createSmokeAnimation(), act::removeSelf()}));
}

void MyCityBackgroundContainer::showAllBuilding() {
    setUncovered(true);
    updateByData();
}

void MyCityBackgroundContainer::hideAllBuilding() {
    setUncovered(false);
}

void MyCityBackgroundContainer::setUncovered(bool isUncovered) {
    for (BuildingSprite* building : m_buildings) building->setVisible(isUncovered);
    for (YkSprite* soldier : m_soldiers) ui::setAnimating(soldier, isUncovered);
}

// The view

MyCityBackgroundLayer* MyCityBackgroundLayer::create(Node* parent) {
    return ui::add<MyCityBackgroundLayer>({parent, 1}, ui::kFull);
}

bool MyCityBackgroundLayer::init() {
    m_container = makeTemporary<MyCityBackgroundContainer>();
    // Each half gets the width that bg_1.png has at full height: 1.5 gives a container 3 wide. The
    // frame and the priority come before init, which measures buildings and strolls by the one and
    // hands on the other.
    Utils::setFrame({0.5f, 0.5f, 2 * ui::widthOf(this, "bg_1.png", 1), 1}, m_container, this);
    m_container->setPriority(getPriority());
    m_container->init();

    YkScrollView* view = YkScrollView::create(ui::kFull, getPriority(), this, m_container);
    view->setDirection(ScrollDirection::Horizontal);
    view->setBounceable(false); // there is nothing to see beyond the landscape
    view->scrollToTop();
    return true;
}

bool MyCityBackgroundLayer::onReceiveNetResponse(YkProtocol* reply) {
    BuildingSprite::showQueriedBuildingLayer(reply);
    return false;
}

bool MyCityBackgroundLayer::onReceiveNetNotify(YkProtocol* push) {
    if (const auto* completion = push->as<ProtocolNotifyOrderComplete>())
        for (Troop* troop : troopsUnlockedBy(completion->getPendingOrder())) m_container->refreshSoldier(troop);
    return false;
}
