/*
 * Lists the wounded troops, lets the player choose how many of each to heal, and sends the choice
 * to the server. The chosen amounts live in the table's HospitalParam rows: the selection popup is
 * given those rows, select all fills them, and the cost and the heal request are read from them. A
 * cool-down after healing hides the buttons and blocks the choice. Once troops are healed, the
 * rows are built anew from the player's data.
 */
#include "city/MyCityHospitalPopupLayer.h"

#include "city/CityUi.h"
#include "city/SelectWoundPopupLayer.h"
#include "city/TroopGrid.h"
#include "data/player/OwnBonus.h"
#include "data/text/Phrases.h"
#include "data/troops/TroopData.h"
#include "protocol/building/ProtocolBuildingHealWounded.h"
#include "shell/Requests.h"

namespace {

/// Higher than the other buildings' panels, in the same shape.
constexpr float kTallPanel = 0.9f;
constexpr const char* kPanel = "bg_popup_22.png";

} // namespace

class HospitalTableView final : public TroopGrid<HospitalParam> {
    void fillSlot(TroopSlot* slot, HospitalParam* row) override {
        slot->showWounded(*row->getTroop(), woundedOf(*row->getTroop()), row->getAmount());
    }

    void touchChildCallback(Node* /*node*/, HospitalParam* row) override {
        // During the cool-down a tap only explains itself, and the chosen amount cannot be
        // changed.
        if (ownPlayer()->getHealCoolTimeRemain() > 0) return toast("heal_is_not_cooldown");
        showPopup(SelectWoundPopupLayer::create(getRows(), row));
    }
};

MyCityHospitalPopupLayer::MyCityHospitalPopupLayer() : MyCityPopupLayer(BuildingId::Hospital, kTag) {
    addUsedImageName(kPanel);
}

void MyCityHospitalPopupLayer::initAsSubLayer() {
    MyCityPopupLayer::initAsSubLayer();
    const float width = addPanel(kPanel, kTallPanel);
    const float innerWidth = city::kInnerWidth * width;
    addOrderRow(width, 0.735f);
    m_table = ui::table<HospitalTableView>(this, {0.5f, 0.495f, innerWidth, 0.36f},
                                           {.rowsInView = 2.3f, .columns = HospitalTableView::kColumns});
    resetTableData();
    addFoot(innerWidth);
    // This comes last because it writes to the labels and buttons made by addFoot and reads the
    // rows set by resetTableData.
    updateByData();
}

void MyCityHospitalPopupLayer::addFoot(float innerWidth) {
    constexpr float kButtonHeight = 0.092f;
    const float left = 0.5f - innerWidth / 2;
    // The panel is centred, so the right edge mirrors the left: an inner width of 0.6 gives 0.2
    // and 0.8.
    const float right = 1 - left;
    const float buttonWidth = city::buttonWidth(this, kButtonHeight);
    // The text leaves room for the button and a gap of a fifth of its width.
    const float textWidth = innerWidth - 1.2f * buttonWidth;
    m_wounded = ui::label(this, "", 0.038f, ui::fromLeft(left, 0.28f, textWidth / 2, 0.06f), {.color = ui::kSand});
    m_cost = ui::add<HealCostSprite>(this, ui::fromLeft(left, 0.175f, textWidth, 0.15f), ui::kSand);

    const float x = right - buttonWidth / 2;
    m_selectAll = city::addButton(this, "select_all", {x, 0.255f}, kButtonHeight, [this] { selectAllTouchCallback(); });
    m_heal = city::addButton(this, "heal", {x, 0.15f}, kButtonHeight, [this] { healTouchCallback(); });
    // The remaining time overlaps the place of the select all button; showCoolDown never shows
    // both.
    m_coolDown = ui::label(this, "", 0.038f, ui::fromRight(right, 0.28f, innerWidth / 2, 0.06f),
                           {.color = ui::kSand, .align = HAlign::Right});
}

void MyCityHospitalPopupLayer::onEnterEnd() {
    if (ownPlayer()->getWounded() == 0) toast("no_wounded");
    MyCityPopupLayer::onEnterEnd();
}

// Every row is a new object, so amounts chosen in the old rows are not carried over. Troops
// without wounded get no row.
void MyCityHospitalPopupLayer::resetTableData() {
    HospitalRows rows;
    for (const TroopData* record : ownPlayer()->getTroopDataArray())
        if (record->getWounded() > 0) rows.push_back(makeRef<HospitalParam>(record->getTroop()));
    m_table->setDataArray(rows);
}

void MyCityHospitalPopupLayer::updateByData() {
    MyCityPopupLayer::updateByData();
    Player* player = ownPlayer();
    const int64_t beds = ownBonus(EffectType::WoundedMax);
    m_wounded->setString(city::shareText("wounded", player->getWounded(), beds));
    m_table->refreshAllCells();
    showCoolDown();
    m_cost->show(m_table->getRows());
}

void MyCityHospitalPopupLayer::updateByDataPeriod() {
    MyCityPopupLayer::updateByDataPeriod();
    // Only the clock needs the regular update; the cells and the cost wait for updateByData.
    showCoolDown();
}

void MyCityHospitalPopupLayer::showCoolDown() {
    const int64_t remaining = ownPlayer()->getHealCoolTimeRemain();
    // The conditions are exact opposites: with 1 left the text shows, and at 0 both buttons
    // return.
    m_heal->setVisible(remaining <= 0);
    m_selectAll->setVisible(remaining <= 0);
    m_coolDown->setVisible(remaining > 0);
    m_coolDown->setString(ui::captioned("heal_cool_time", clockText(remaining)));
}

void MyCityHospitalPopupLayer::selectAllTouchCallback() {
    for (HospitalParam* row : m_table->getRows()) row->setAmount(woundedOf(*row->getTroop()));
    // The rows do not redraw themselves when their amounts change, so the cells and the cost are
    // brought up to date here.
    updateByData();
}

void MyCityHospitalPopupLayer::healTouchCallback() {
    HospitalRows chosen = m_table->getRows();
    // The filter works on a copy of the list, so unchosen troops stay in the table. Amounts of 0,
    // 5 and 0 send only the middle row, and if nothing is chosen no request goes out.
    std::erase_if(chosen, [](const HospitalParam* row) { return row->getAmount() <= 0; });
    if (!chosen.empty()) sendRequest<ProtocolBuildingHealWounded>(std::move(chosen));
}

bool MyCityHospitalPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (MyCityPopupLayer::onReceiveNetResponse(reply)) return true;
    if (reply->getID() != MessageId::BuildingHealWounded) return false;
    if (reply->succeeded()) toast("heal_success");
    // `NotAllowed` can mean that they are healed already, and it brings the true counts.
    const bool hasNews = toastFailure(reply, {{Reason::NotAllowed, "heal_success"},
                                              {Reason::WrongState, "heal_is_not_cooldown"},
                                              {Reason::NotEnough, "heal_not_enough_resource"}});
    if (reply->succeeded() || hasNews) {
        // The rows must be rebuilt before the refresh, or troops already healed would still be
        // listed with their old amounts.
        resetTableData();
        refreshScene();
    }
    return true;
}
