/*
 * Fills the two pages of the barrack, the first with militia figures and a worker row, the second
 * with a troop table and a total. Both pages refresh their labels from the player's data, and both
 * hand the popup itself to the widgets inside them. The answer about a locked troop comes back to
 * the popup, which can lead on to the academy.
 */
#include "city/MyCityBarrackPopupLayer.h"

#include "city/CityUi.h"
#include "city/MyCityAcademyPopupLayer.h"
#include "city/TroopGrid.h"
#include "city/WorkerRow.h"
#include "data/troops/Troop.h"
#include "shell/help/FeatureTipLayer.h"

namespace {

// The troop page's place in the constructor's list and in the vector from addPages; all three must
// agree.
constexpr int kTroopPage = 1;

class MyCityBarrackMilitiaLayer final : public YkNode {
public:
    MyCityBarrackMilitiaLayer(YkPopupLayer* barrack, float panelWidth) : m_barrack(barrack), m_width(panelWidth) {}

    bool init() override {
        m_stock = city::addValueRow(this, m_width, 0.5915f, "own", "tag_militia.png");
        m_capacity = city::addValueRow(this, m_width, 0.4715f, "capacity", "tag_militia.png");
        m_production = city::addValueRow(this, m_width, 0.3515f, "production", "tag_militia.png");
        ui::add<WorkerRow>(this, WorkerRow::boundsIn(m_width, 0.1815f), m_barrack, BuildingId::Barrack,
                           ShopGroupType::Militia);
        return true;
    }

    void updateByData() override {
        YkNode::updateByData();
        // The labels start empty, so the full update fills them as well as the periodic one.
        updateByDataPeriod();
    }

    void updateByDataPeriod() override {
        Player* player = ownPlayer();
        m_stock->setString(std::to_string(player->getMilitia()));
        m_capacity->setString(std::to_string(player->getMilitiaCapacity()));
        m_production->setString(formatText("%lld/h", player->getFinalMilitiaWorkerProduction()));
    }

private:
    YkPopupLayer* m_barrack;
    float m_width;
    YkLabelTTF* m_stock = nullptr;
    YkLabelTTF* m_capacity = nullptr;
    YkLabelTTF* m_production = nullptr;
};

class MyCityBarrackTroopLayer final : public YkNode {
public:
    static constexpr int kTag = 7800000;

    MyCityBarrackTroopLayer(YkPopupLayer* barrack, float panelWidth)
        : m_barrack(barrack), m_width(city::kInnerWidth * panelWidth) {}

    bool init() override {
        // The same number names this page's tip in tabTouchCallback.
        setTag(kTag);
        m_table = BarrackTroopTableView::create(this, {0.5f, 0.425f, m_width, 0.49f}, m_barrack);
        m_total = ui::label(this, "", 0.04f, {0.5f, 0.135f, m_width, 0.07f}, {.color = ui::kSand});
        return true;
    }

    void updateByData() override {
        m_table->refreshAllCells();
        m_total->setString(ui::captioned("total_troop", Utils::Num2String(ownPlayer()->getTotalTroop())));
    }

private:
    YkPopupLayer* m_barrack;
    float m_width;
    YkTableView* m_table = nullptr;
    YkLabelTTF* m_total = nullptr;
};

} // namespace

MyCityBarrackPopupLayer::MyCityBarrackPopupLayer()
    : MyCityPagedPopupLayer(BuildingId::Barrack, kTag, {{"militia", "bg_popup_12.png"}, {"troop", "bg_popup_28.png"}}) {
}

std::vector<Node*> MyCityBarrackPopupLayer::addPages(float panelWidth) {
    return {ui::add<MyCityBarrackMilitiaLayer>(this, ui::kFull, this, panelWidth),
            ui::add<MyCityBarrackTroopLayer>(this, ui::kFull, this, panelWidth)};
}

void MyCityBarrackPopupLayer::tabTouchCallback(int page) {
    showPage(page);
    // Opening the militia page asks for no tip.
    if (page == kTroopPage) FeatureTipLayer::showIfDue(MyCityBarrackTroopLayer::kTag);
}

bool MyCityBarrackPopupLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    if (MyCityPopupLayer::onMessageLayerResult(button, tag, userObject)) return true;
    if (tag != BarrackTroopTableView::kTagLocked) return false;
    // Only OK leads on to the academy, but the answer counts as handled either way, as its tag
    // belongs to this popup's table.
    if (button == kButtonOk) MyCityAcademyPopupLayer::showInPlaceOf(this);
    return true;
}
