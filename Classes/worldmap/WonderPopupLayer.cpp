/*
 * Shows the wonder's king, alliance and status, with buttons to attack, scout, tax and query it.
 * Tapping a query button only sends a request; the popup with the answer opens when the reply
 * reaches onReceiveNetResponse and goes on to openAnswer. Scouting goes through a question first,
 * and attacking through the choice of a rally duration. The state behind it all is m_wonder:
 * updateByData reads the red dots from it and updateByDataPeriod the status line. The list of
 * marching armies is a small popup of its own.
 */
#include "worldmap/WonderPopupLayer.h"

#include "protocol/map/ProtocolMapScout.h"
#include "protocol/wonder/ProtocolBuildingQueryWonderEnemies.h"
#include "protocol/wonder/ProtocolBuildingQueryWonderGarrison.h"
#include "protocol/wonder/ProtocolBuildingQueryWonderTitle.h"
#include "protocol/wonder/ProtocolBuildingWonderTax.h"
#include "shell/Panels.h"
#include "shell/Requests.h"
#include "shell/widgets/FramedIcon.h"
#include "worldmap/Armies.h"
#include "worldmap/ArmySlotPopupLayer.h"
#include "worldmap/RallyOptionPopupLayer.h"
#include "worldmap/WonderTitlePopupLayer.h"
#include "worldmap/WorldMapMainLayer.h"

namespace {

constexpr float kFontSize = 0.042f;
constexpr float kLineHeight = 0.0672f;
constexpr float kInnerWidth = 0.84f; // of the panel

using WonderEnemyArmyListTableView = ArmyTableView;

/// An army that marches on the wonder: its picture is 0.76 of the row high, under its frame, and its name is plain
/// white.
constexpr CardLayout kEnemyArmyRow = [] {
    // Starts as a copy of kCardRow, so a change there reaches this row too, except for the two
    // fields set here.
    CardLayout row = kCardRow;
    row.pictureHeight = 0.76f;
    row.nameEdge = ui::Edge::None;
    return row;
}();

/// The armies that march on the wonder.
class WonderEnemyArmyListPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 5800000;

    static WonderEnemyArmyListPopupLayer* create(const std::vector<Ref<TroopArmy>>& armies) {
        return makeTemporary<WonderEnemyArmyListPopupLayer>(armies);
    }
    // Holds its own references to the armies, so they live on even if the reply that brought them
    // is gone.
    explicit WonderEnemyArmyListPopupLayer(std::vector<Ref<TroopArmy>> armies) : m_armies(std::move(armies)) {
        setTag(kTag);
    }

    void initAsSubLayer() override {
        ValdrunePopupLayer::initAsSubLayer();
        const float width = ui::titledPanel(this, tr("enemy_army"), 0.7f);
        m_table = ui::table<WonderEnemyArmyListTableView>(this, {0.5f, 0.4505f, 0.9f * width, 0.72f}, {.rowsInView = 4},
                                                          kEnemyArmyRow);
        m_table->setDataArray(m_armies);
    }
    // Redraws the cells from the same armies. The list is handed over once, so an army that sets
    // out later shows up only after a new query.
    void updateByData() override { m_table->refreshAllCells(); }
    void updateByDataPeriod() override { m_table->refreshAllCells(); }
    std::string getHelpFileName() const override { return "wonder_enemy_list.hlp"; }

private:
    std::vector<Ref<TroopArmy>> m_armies;
    WonderEnemyArmyListTableView* m_table = nullptr;
};

} // namespace

WonderPopupLayer::WonderPopupLayer(Wonder* wonder) : m_wonder(wonder) {
    setTag(kTag);
    addUsedImageNames({"bg_title_king.png", "bg_popup_27.png", "button_search.png"});
}

void WonderPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    // Measured before it is drawn, because the title, the lines and the buttons all take their
    // places from the panel's width.
    const Rect panel = ui::shapeOf(this, "bg_popup_27.png", {0.5f, 0.4575f}, 0.8f);
    ui::image(this, "bg_popup_27.png", panel);
    createTextTitle(tr("wonder"), panel.width, 0.715f);
    createTitleButton(panel.width, 0.715f);

    addHolder(panel.width);
    m_status = ui::label(this, "", kFontSize, {0.5f, 0.5727f, kInnerWidth * panel.width, kLineHeight});
    addButtons(panel.width);
    // The two updates write to the dots and the status label, so they have to come after
    // everything is built.
    updateByData();
    updateByDataPeriod();
}

// Lays out a row with the crown at the left, the search button at the right and two lines of text
// in the space between them. The lines lie 0.0408 above and below the middle at 0.6879. Their
// labels are not kept, so the king and the alliance stay as they were when the popup opened.
void WonderPopupLayer::addHolder(float panelWidth) {
    constexpr float kY = 0.6879f;
    const float width = kInnerWidth * panelWidth;
    const float left = 0.5f - width / 2;
    const Rect crown = ui::fromLeft(left, kY, ui::widthOf(this, "bg_title_king.png", 0.1632f), 0.1632f);
    FramedIcon::create("bg_title_king.png", crown, this);

    const Rect search = ui::fromRight(left + width, kY, ui::widthOf(this, "button_search.png", 0.1656f), 0.1656f);
    ui::imageButton(this, "button_search.png", search, [this] { searchTouchCallback(); });

    const auto addLine = [&](const std::string& text, float y) {
        const float indent = crown.width + 0.015f;
        ui::label(this, text, kFontSize, ui::fromLeft(left + indent, y, width - indent - search.width, kLineHeight),
                  {.align = HAlign::Left});
    };
    addLine(ui::captioned("king", m_wonder->getKingName()), 0.7287f);
    addLine(ui::captioned("alliance", m_wonder->getAllianceName()), 0.6471f);
}

void WonderPopupLayer::addButtons(float panelWidth) {
    const auto buttons =
        ui::optionButtons(this, panelWidth, 0.4839f,
                          {{"attack_city", [this] { attackTouchCallback(); }},
                           {"recon_city", [this] { scoutTouchCallback(); }},
                           {"tax", [this] { sendRequest<ProtocolBuildingWonderTax>(m_wonder); }},
                           {"player_title", [] { sendRequest<ProtocolBuildingQueryWonderTitle>(); }},
                           {"garrison", [] { sendRequest<ProtocolBuildingQueryWonderGarrison>(); }},
                           {"enemy_army", [this] { sendRequest<ProtocolBuildingQueryWonderEnemies>(m_wonder); }}},
                          0.1344f, 0.1104f);
    const auto addDot = [](Node* button) { return ui::icon(button, "bg_red_circle.png", {0.95f, 0.9f}, 0.6f); };
    // The indices follow the order of the options above: 2 is tax, 5 is enemy_army. Moving an
    // option means changing them.
    m_taxDot = addDot(buttons[2]);
    m_enemyDot = addDot(buttons[5]);
}

// Also called from onTaxReply and openAnswer, so that the dots are read again as soon as a tax or
// enemy reply arrives.
void WonderPopupLayer::updateByData() {
    ValdrunePopupLayer::updateByData();
    m_taxDot->setVisible(m_wonder->getIsTaxAvailabe());
    m_enemyDot->setVisible(m_wonder->getOrderCount() > 0);
}

void WonderPopupLayer::updateByDataPeriod() {
    ValdrunePopupLayer::updateByDataPeriod();
    m_status->setString(m_wonder->getStatusText());
}

Ref<WorldMapCoord> WonderPopupLayer::getCoord() const {
    return makeRef<WorldMapCoord>(m_wonder->getRow(), m_wonder->getColumn());
}

// Buttons

void WonderPopupLayer::searchTouchCallback() {
    // With the map on screen it is enough to scroll it; from elsewhere the map around the wonder
    // has to be requested.
    if (WorldMapMainLayer::current()) {
        postCommand(Command::ScrollToCoord, getCoord());
    } else {
        requestWorldMap(m_wonder->getRow(), m_wonder->getColumn());
    }
}

void WonderPopupLayer::attackTouchCallback() {
    if (!ownPlayer()->hasAlliance()) return toast("you_need_a_alliance_to_conquer_wonder");
    // The coordinates travel as the attachment through the rally choice to the troop selection.
    showNextPopupLayer(RallyOptionPopupLayer::create(AttackPurpose::ConquerWonder, getCoord()), PopupMode::HandOver);
}

void WonderPopupLayer::scoutTouchCallback() {
    // The question needs the king's stronghold level, so a vacant wonder cannot be scouted. An OK
    // comes back to onMessageLayerResult, which sends the request.
    if (!m_wonder->getKing()) return toast("wonder_is_vacant_title");
    askToScout(m_wonder->getKingStrongholdLevel());
}

bool WonderPopupLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    if (ValdrunePopupLayer::onMessageLayerResult(button, tag, userObject)) return true;
    if (button != kButtonOk || tag != kTagScoutQuestion) return false;
    sendRequest<ProtocolMapScout>(nullptr, -1);
    return true;
}

// Replies

bool WonderPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (ValdrunePopupLayer::onReceiveNetResponse(reply)) return true;
    switch (reply->getID()) {
    case MessageId::MapScout:
        reply->succeeded() ? toast("scout_is_sent") : reportScoutFailure(reply, "wonder_is_vacant_title");
        // Unlike the replies handled below, a scout reply stays unclaimed.
        return false;
    case MessageId::BuildingWonderTax: onTaxReply(reply); return true;
    case MessageId::BuildingQueryWonderGarrison:
    case MessageId::BuildingQueryWonderEnemies:
        // A refusal of these two has a toast of its own; the success check is then shared with the
        // title query, whose failure is claimed without a word. toastFailure runs before that
        // check, so it must stay silent on success.
        toastFailure(reply, {{Reason::NoRight, "only_king_alliance_can_do_this"}});
        [[fallthrough]];
    case MessageId::BuildingQueryWonderTitle:
        if (reply->succeeded()) openAnswer(reply);
        return true;
    default: return false;
    }
}

void WonderPopupLayer::onTaxReply(const YkProtocol* reply) {
    if (reply->succeeded()) {
        toast("tax_success");
        return updateByData();
    }
    // NotEnough here means the wrong time, not a lack of goods: the toast says that tax needs a
    // truce.
    toastFailure(reply, {{Reason::NoRight, "no_right_to_tax"},
                         {Reason::NotEnough, "tax_can_only_be_done_when_in_truce"},
                         {Reason::AlreadyDone, "already_taxed"}});
}

void WonderPopupLayer::openAnswer(YkProtocol* reply) {
    // The type of the reply decides what opens; a reply of another type gives null and falls
    // through to the next test.
    if (const auto* titles = reply->as<ProtocolBuildingQueryWonderTitle>()) {
        showNextPopupLayer(WonderTitlePopupLayer::create(titles->getTitleDataArray(), nullptr), PopupMode::StepAside);
    } else if (const auto* garrison = reply->as<ProtocolBuildingQueryWonderGarrison>()) {
        auto* slots = ArmySlotPopupLayer::create(nullptr, garrison->getArmyAmount(), garrison->getArmyCapacity(),
                                                 garrison->getArmySlotArray());
        // The garrison has no rally to pass, so the popup gets the wonder's place as its
        // attachment, set before it is shown.
        slots->setAttachment(getCoord());
        showPopup(slots);
    } else if (const auto* enemies = reply->as<ProtocolBuildingQueryWonderEnemies>()) {
        updateByData();
        showPopup(WonderEnemyArmyListPopupLayer::create(enemies->getArmyArray()));
    }
}
