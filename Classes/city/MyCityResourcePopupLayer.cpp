/*
 * Serves three buildings with one popup by reading everything that differs from a constant `Trade`
 * record chosen by building id. The constructor picks the record, the set-up builds the rows from
 * it, and the updates use its status codes to query the player. The farm alone adds an upkeep row
 * and can be marked as starving.
 */
#include "city/MyCityResourcePopupLayer.h"

#include "city/CityUi.h"
#include "city/WorkerRow.h"
#include "shell/help/FeatureTipLayer.h"

struct MyCityResourcePopupLayer::Trade {
    const char* panel;
    const char* helpFile;
    ShopGroupType shopGroup;
    // Status codes.
    int stock;
    int capacity;
    int production;
};

namespace {

using Trade = MyCityResourcePopupLayer::Trade;

constexpr Trade kFarm{"bg_popup_19.png", "farm.hlp",           ShopGroupType::Food,
                      Status::Food,      Status::FoodCapacity, Status::FoodIncome};
constexpr Trade kMine{"bg_popup_17.png", "mine.hlp",          ShopGroupType::Ore,
                      Status::Ore,       Status::OreCapacity, Status::OreIncome};
constexpr Trade kMarketplace{"bg_popup_18.png", "marketplace.hlp",      ShopGroupType::Silver,
                             Status::Silver,    Status::SilverCapacity, Status::SilverIncome};

// Any id other than the farm's or the mine's gets the marketplace record.
const Trade& tradeOf(BuildingId id) {
    return id == BuildingId::Farm ? kFarm : id == BuildingId::Mine ? kMine : kMarketplace;
}

} // namespace

// `m_trade` is a reference, which stays valid because the records are constants of static
// lifetime.
MyCityResourcePopupLayer::MyCityResourcePopupLayer(BuildingId id) : MyCityPopupLayer(id, kTag), m_trade(tradeOf(id)) {
    addUsedImageNames({m_trade.panel, "text_starving.png"});
}

std::string MyCityResourcePopupLayer::getHelpFileName() const {
    return m_trade.helpFile;
}

void MyCityResourcePopupLayer::onEnterEnd() {
    FeatureTipLayer::showIfDue(kTag, static_cast<int>(getBuildingId()));
}

void MyCityResourcePopupLayer::initAsSubLayer() {
    MyCityPopupLayer::initAsSubLayer();
    const float width = addPanel(m_trade.panel);
    addOrderRow(width, 0.7035f, 0.108f);
    addValueRows(width);
    ui::add<WorkerRow>(this, WorkerRow::boundsIn(width, 0.2115f), this, getBuildingId(), m_trade.shopGroup);
    // Created for all three buildings; `updateByData` then hides it unless the farm is starving.
    m_starving = ui::icon(this, "text_starving.png", {0.5f - 0.36f * width, 0.5695f}, 0.16f);
    updateByData();
}

void MyCityResourcePopupLayer::addValueRows(float width) {
    const std::string icon = Player::status2ImageName(m_trade.stock);
    m_stock = addValueRow(width, 0.5915f, "own", icon);
    m_capacity = addValueRow(width, 0.4915f, "capacity", icon);
    m_production = addValueRow(width, 0.3915f, "production", icon);
    // Elsewhere `m_upkeep` stays null, which is why the update tests it before writing.
    if (getBuildingId() == BuildingId::Farm) m_upkeep = addValueRow(width, 0.2915f, "upkeep", icon);
}

void MyCityResourcePopupLayer::updateByData() {
    MyCityPopupLayer::updateByData();
    Player* player = ownPlayer();
    showStock();
    m_capacity->setString(std::to_string(player->getStatus(m_trade.capacity)));
    m_production->setString(formatText("%lld/h", player->getStatus(m_trade.production)));
    if (m_upkeep) m_upkeep->setString(formatText("-%lld/h", player->getFinalFoodUpkeep(true)));
    m_starving->setVisible(isStarvingFarm());
}

void MyCityResourcePopupLayer::updateByDataPeriod() {
    MyCityPopupLayer::updateByDataPeriod();
    // Only the stock follows the periodic update; capacity, production, upkeep and the starving
    // picture wait for `updateByData`.
    showStock();
}

void MyCityResourcePopupLayer::showStock() {
    const int64_t stock = ownPlayer()->getStatus(m_trade.stock);
    const bool isFull = stock >= ownPlayer()->getStatus(m_trade.capacity);
    m_stock->setString(std::to_string(stock));
    // Full wins over starving: a stock of 500 with a capacity of 500 is sand-coloured even on a
    // starving farm. Below capacity, red marks the starving farm and white the rest.
    m_stock->setColor(isFull ? ui::kSand : isStarvingFarm() ? colors::kRed : colors::kWhite);
}

bool MyCityResourcePopupLayer::isStarvingFarm() const {
    return getBuildingId() == BuildingId::Farm && city::isStarving();
}
