/*
 * Builds a building's sign once and afterwards only changes the number on it and the visibility of
 * its marks. init() decides from the building's definition which parts exist at all, and a part
 * left out stays null, which the update methods test for. updateByData() sets the level and the
 * red circle from the player's record and then calls updateByDataPeriod(), which chooses between
 * the bubbles.
 */
#include "city/BuildNameSprite.h"

#include "city/CityUi.h"
#include "city/WorkerKind.h"
#include "data/city/Building.h"

namespace {

// A null result means that the building gets no bubble, and updateByDataPeriod() then returns at
// once for it.
const char* bubbleImageOf(BuildingId id) {
    switch (id) {
    case BuildingId::Casino: return "buble_gift_blue.png";
    case BuildingId::Academy: return "buble_research.png";
    case BuildingId::Barrack: return "buble_officer.png";
    case BuildingId::Mine: return "buble_miner.png";
    case BuildingId::Marketplace: return "buble_merchant.png";
    case BuildingId::Farm: return "buble_farmer.png";
    case BuildingId::Hospital: return "buble_wounded.png";
    case BuildingId::Prison: return "buble_prisoner.png";
    default: return nullptr;
    }
}

bool needsAttention(BuildingId id) {
    Player* player = ownPlayer();
    switch (id) {
    case BuildingId::Casino:
        return player->getFinalCasinoChipProduce() >= BuildingCache::getInstance()->getCasinoChipCapacity();
    case BuildingId::Academy: return player->getPendingOrderCount(OrderType::Research) < 1;
    case BuildingId::Hospital: return player->getWounded() > 0;
    case BuildingId::Prison: return player->getPrisonerCount() > 0;
    // Reached by the mine, marketplace, farm and barrack, which ask for attention while workers
    // can still be assigned. Buildings without a bubble never get this far.
    default: return WorkerKind::of(id).getAssignable() > 0;
    }
}

} // namespace

BuildNameSprite* BuildNameSprite::create(Building* building, const Rect& bounds, int priority, Node* parent) {
    return ui::add<BuildNameSprite>({parent, priority}, bounds, building);
}

BuildNameSprite::BuildNameSprite(Building* building) : m_building(building) {}

bool BuildNameSprite::init() {
    // A building with a single level shows no number, and m_level stays null.
    if (m_building->getLevelArray().size() > 1) addLevelBadge();
    ui::image(this, m_building->getNameImageName());
    m_redCircle = ui::icon(this, "bg_red_circle.png", {1, 1}, 1);
    if (const char* image = bubbleImageOf(m_building->getId())) m_bubble = addBubble(image);
    // Lies in the same spot as the farm's ordinary bubble, so no more than one of the two may be
    // visible.
    if (m_building->getId() == BuildingId::Farm) m_starvingBubble = addBubble("buble_starving.png");
    return true;
}

void BuildNameSprite::addLevelBadge() {
    const Rect badge = ui::fromLeft(0, 0.5f, ui::widthOf(this, "bg_text_17.png", 1), 1);
    ui::image(this, "bg_text_17.png", badge);
    m_level = ui::digits(this, ui::kWhiteDigits, 0, {badge.x, badge.y, badge.width, 0.5f});
}

Node* BuildNameSprite::addBubble(const char* image) {
    Node* bubble = ui::icon(this, image, {0, 0.85f}, 1.5f);
    bubble->setVisible(false);
    return bubble;
}

void BuildNameSprite::updateByData() {
    const BuildingData* record = ownPlayer()->getBuildingData(m_building->getId());
    if (m_level) m_level->setNum(record ? record->getLevel() : 0);
    // A missing record hides the circle, just as a level above 0 does.
    m_redCircle->setVisible(record && record->getLevel() == 0 && record->isFirstLevelBuildingPrerequisiteMeet());
    updateByDataPeriod();
}

void BuildNameSprite::updateByDataPeriod() {
    if (!m_bubble || ownBuildingLevel(m_building->getId()) < 1) return;
    const bool showsHunger = m_starvingBubble && city::isStarving();
    if (m_starvingBubble) m_starvingBubble->setVisible(showsHunger);
    // Hunger takes precedence: a starving city's farm shows no call for workers.
    m_bubble->setVisible(!showsHunger && needsAttention(m_building->getId()));
}
