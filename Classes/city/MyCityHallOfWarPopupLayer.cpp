/*
 * Fills the two pages of the hall of war. The first shows two rally sizes taken from the player's
 * bonuses. The second lists the reinforcing units, which are asked from the server each time its
 * tab is tapped, so that page appears only once a successful reply is in. The popup keeps a
 * pointer to the second page alone, because only that page is fed from a reply.
 */
#include "city/MyCityHallOfWarPopupLayer.h"

#include "city/CityUi.h"
#include "data/player/OwnBonus.h"
#include "protocol/alliance/ProtocolReinforcementQuery.h"
#include "shell/Requests.h"
#include "shell/widgets/ReconUnitSprite.h"

namespace {

// This index must match the camp's place both in the page list given to the constructor and in the
// nodes returned by addPages.
constexpr int kCampPage = 1;

class MyCityHallOfWarDetailLayer final : public YkNode {
public:
    explicit MyCityHallOfWarDetailLayer(float panelWidth) : m_width(panelWidth) {}

    bool init() override {
        m_offensive = city::addValueRow(this, m_width, 0.53f, "offensive_rally_size", "tag_militia.png");
        m_defensive = city::addValueRow(this, m_width, 0.38f, "defensive_rally_size", "tag_militia.png");
        return true;
    }

    void updateByData() override {
        m_offensive->setString(std::to_string(ownBonus(EffectType::OffensiveRallySize)));
        m_defensive->setString(std::to_string(ownBonus(EffectType::DefensiveRallySize)));
    }
    // The bonuses are read again every period too, so a change in them shows while the page is
    // open.
    void updateByDataPeriod() override { updateByData(); }

private:
    float m_width;
    YkLabelTTF* m_offensive = nullptr;
    YkLabelTTF* m_defensive = nullptr;
};

class ReinforcementUnitTableView final : public YkTableViewOf<TroopMarchUnit> {
public:
    static constexpr int kColumns = 2;

private:
    static constexpr int kFirstUnitTag = 4701000;

    void initCell(TableViewCell* cell, YkCellItems& items) override {
        for (int column = 0; column < kColumns; ++column) {
            // Each column is 0.495 wide, so they span 0 to 0.495 and 0.505 to 1, with a gap of
            // 0.01 between them.
            const Rect bounds{column == 0 ? 0.2475f : 0.7525f, 0.5f, 0.495f, 0.95f};
            // The line starts without a unit; updateCellChild puts one in later.
            ReconUnitSprite* line = ReconUnitSprite::create(nullptr, true, bounds, cell);
            line->setTextColor(colors::kWhite);
            // The tags are 4701000 and 4701001. updateCellChild finds the line by the same sum and
            // casts it unchecked, so no other child of the cell may use these tags.
            line->setTag(kFirstUnitTag + column);
            items.emplace_back(YkMenuItemImage::create("bg_empty.png", "bg_empty.png", bounds, cell));
        }
    }

    void updateCellChild(TableViewCell* cell, TroopMarchUnit* unit, int column, const YkCellItems& /*items*/) override {
        static_cast<ReconUnitSprite*>(cell->getChildByTag(kFirstUnitTag + column))->setTroopMarchUnit(unit);
    }
};

} // namespace

// This class stands outside the unnamed namespace because the header declares it for m_camp;
// inside, it would be a different type.
class MyCityHallOfWarReinforcementLayer final : public YkNode {
public:
    // The width kept here is already the inner one, whereas the detail layer keeps that of the
    // whole panel.
    explicit MyCityHallOfWarReinforcementLayer(float panelWidth) : m_width(city::kInnerWidth * panelWidth) {}

    bool init() override {
        m_table = ui::table<ReinforcementUnitTableView>(
            this, {0.5f, 0.425f, m_width, 0.49f},
            {.rowsInView = 3.3f, .columns = ReinforcementUnitTableView::kColumns});
        m_total = ui::label(this, "", 0.04f, {0.5f, 0.135f, m_width, 0.07f}, {.color = ui::kSand});
        return true;
    }

    void setUnitArray(const std::vector<Ref<TroopMarchUnit>>& units) {
        m_table->setDataArray(units);
        // The total is summed from the table's rows, so it must be written after they are
        // replaced.
        updateByData();
    }

    void updateByData() override {
        // The total stands before the limit, as in 1200/5000.
        m_total->setString(formatText("%s:%d/%lld", tr("defensive_rally_size"),
                                      TroopMarchUnit::getTotalAmount(m_table->getRows()),
                                      ownBonus(EffectType::DefensiveRallySize)));
    }

private:
    float m_width;
    YkTableViewOf<TroopMarchUnit>* m_table = nullptr;
    YkLabelTTF* m_total = nullptr;
};

MyCityHallOfWarPopupLayer::MyCityHallOfWarPopupLayer()
    : MyCityPagedPopupLayer(BuildingId::HallOfWar, kTag,
                            {{"main_page", "bg_popup_26.png"}, {"city_camp", "bg_popup_28.png"}}) {}

std::vector<Node*> MyCityHallOfWarPopupLayer::addPages(float panelWidth) {
    m_camp = ui::add<MyCityHallOfWarReinforcementLayer>(this, ui::kFull, panelWidth);
    // The order of this list is the page order, whatever the order of creation.
    return {ui::add<MyCityHallOfWarDetailLayer>(this, ui::kFull, panelWidth), m_camp};
}

void MyCityHallOfWarPopupLayer::tabTouchCallback(int page) {
    // Tapping the camp's tab does not turn the page yet. If the query fails, the page in view
    // stays.
    page == kCampPage ? sendRequest<ProtocolReinforcementQuery>() : showPage(page);
}

bool MyCityHallOfWarPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (MyCityPopupLayer::onReceiveNetResponse(reply)) return true;
    const auto* camp = reply->as<ProtocolReinforcementQuery>();
    if (!camp) return false;
    if (camp->succeeded()) {
        showPage(kCampPage);
        m_camp->setUnitArray(camp->getReinforcementUnitArray());
    }
    return true;
}
