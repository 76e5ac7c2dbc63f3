/*
 * Lists the player's own or the hostile armies and starts what can be done with them. A tab tap
 * empties the table and sends a query; the reply then sets mode, tab, rows and badges together.
 * Card buttons send requests whose replies return to onReceiveNetResponse, where several stay
 * unclaimed so that other receivers can act on them too. Pushes about march orders remove or
 * update single rows without a new query.
 */
#include "worldmap/ArmyListPopupLayer.h"

#include "data/items/ItemId.h"
#include "data/orders/PendingOrderTroopMarch.h"
#include "protocol/army/ProtocolArmyQueryDetail.h"
#include "protocol/army/ProtocolArmyQueryList.h"
#include "protocol/army/ProtocolArmyReturn.h"
#include "protocol/map/ProtocolMapLairAutoRun.h"
#include "protocol/pushes/ProtocolNotifyOrderChange.h"
#include "protocol/pushes/ProtocolNotifyOrderComplete.h"
#include "shell/Panels.h"
#include "shell/Requests.h"
#include "shell/Screens.h"
#include "shell/widgets/CircleNumSprite.h"
#include "worldmap/Armies.h"
#include "worldmap/ArmyDetailPopupLayer.h"
#include "worldmap/ArmyOptionPopupLayer.h"

namespace {

// A tag of its own, 5300201, lets onMessageLayerResult tell this question from the default
// scouting question, 5200100.
constexpr int kTagScoutArmyQuestion = ArmyListPopupLayer::kTag + 201;

void reportLairFailure(const YkProtocol* reply) {
    if (reply->failedWith(Reason::NotEnough)) ValdruneMainLayer::showNotEnoughPrompt(Status::Stamina);
    toastFailure(reply, {{Reason::NotFound, "troop_not_exist"},
                         {Reason::WrongState, "troop_status_is_not_suitable_for_challenge"},
                         {Reason::LairGone, "lair_site_not_exsit_title"}});
}

// Two outcomes can disappoint: the request itself may fail, or it succeeds and the scouts find out
// nothing. In the second case the scene is still refreshed before the toast.
void onScoutReply(const ProtocolArmyQueryDetail* report) {
    if (!report->succeeded()) {
        if (report->failedWith(Reason::NotEnough)) ValdruneMainLayer::showNotEnoughPrompt(Status::Ore);
        toastFailure(report, {{Reason::NotFound, "troop_not_exist"}});
        return;
    }
    refreshScene();
    if (!report->getIsSuccess()) return toast("recon_result_failed");
    showPopup(ArmyDetailPopupLayer::create(report->getSelfUnitArray(), report->getReinforcementUnitArray()));
}

} // namespace

class ArmyListTableView final : public ArmyTableView {
public:
    ArmyListTableView(const ArmyListPopupLayer* list, bool fromCity)
        : ArmyTableView(kCardRow), m_list(list), m_fromCity(fromCity) {}

private:
    // The tags count on from the first: 5301003, 5301004 and 5301005.
    enum Tag { kTagAutoRun = ArmyListPopupLayer::kTag + 1003, kTagChallenge, kTagScout };

    bool isOwnList() const { return m_list->getArmyListMode() == ArmyListMode::Own; }

    // The callbacks hold the card and ask for its row at the tap, because fillCard can give the
    // same card another army after the buttons are made.
    void initCard(CardRow* card) override {
        card->addButton(
            "auto_run", kTagAutoRun, [card] { autoRunTouchCallback(rowOf(card)); }, 1);
        card->addButton("challenge", kTagChallenge, [card] { challengeTouchCallback(rowOf(card)); });
        card->addButton("recon_city", kTagScout, [card] { scoutTouchCallback(rowOf(card)); });
    }

    // Runs again on each refresh, so every button is set to shown or hidden explicitly. An own
    // army gets the two lair buttons once the server has its march as arrived; a hostile army gets
    // just the scout button.
    void fillCard(CardRow* card, TroopArmy* army) override {
        ArmyTableView::fillCard(card, army);
        const bool isOwn = isOwnList();
        const PendingOrderTroopMarch* march = lairMarchOf(army);
        const bool awaitsFight = march && march->getServerStatus() == PendingOrderTroopMarch::kServerStatusArrived;
        card->showButton(kTagAutoRun, isOwn && awaitsFight);
        card->showButton(kTagChallenge, isOwn && awaitsFight);
        card->showButton(kTagScout, !isOwn);
    }

    // A tap on a hostile row does nothing; its one action is the scout button.
    void touchChildCallback(Node* /*cell*/, TroopArmy* army) override {
        if (isOwnList()) showPopup(ArmyOptionPopupLayer::create(army, m_fromCity));
    }

    static void autoRunTouchCallback(TroopArmy* army) { sendRequest<ProtocolMapLairAutoRun>(army); }
    static void challengeTouchCallback(TroopArmy* army) { challengeLair(army); }
    static void scoutTouchCallback(TroopArmy* army) {
        // The army travels with the question as its user object and comes back in
        // onMessageLayerResult.
        askToScout(army->getStrongholdLevel(), kTagScoutArmyQuestion, army);
    }

    const ArmyListPopupLayer* m_list;
    bool m_fromCity;
};

// The mode is Own until the first reply arrives, so it has a defined value when the table is
// built.
ArmyListPopupLayer::ArmyListPopupLayer(bool fromCity) : m_fromCity(fromCity), m_armyListMode(ArmyListMode::Own) {
    setTag(kTag);
    setAnimationType(PopupAnimation::Pop);
}

void ArmyListPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = ui::titledPanel(this, tr("troop"), 0.7f);
    addTabs(width);
    m_table =
        ui::table<ArmyListTableView>(this, {0.5f, 0.4505f, 0.9f * width, 0.72f}, {.rowsInView = 4}, this, m_fromCity);
    // The first query has to wait until m_table exists, because queryList empties the table before
    // it sends.
    selfTouchCallback();
}

void ArmyListPopupLayer::addTabs(float panelWidth) {
    m_tabs.addColumn(this, panelWidth, {tr("self_troop"), tr("enemy_troop")},
                     [this](int index) { index == 0 ? selfTouchCallback() : enemyTouchCallback(); });

    // Badges are placed in fractions of the popup, so the tab's corner is divided by the popup's
    // size. With a popup of 1000 by 600 and a tab whose right edge is 200 and top 480, the badge
    // is centred at 0.195 and 0.78.
    const Size size = getContentSize();
    for (int index = 0; index < std::ssize(m_badges); ++index) {
        const Rect tab = m_tabs.getTab(index)->getBoundingBox();
        const Point corner(tab.right() / size.width - 0.005f, tab.top() / size.height - 0.02f);
        m_badges[index] = CircleNumSprite::create(0, ui::shapeOf(this, "bg_red_circle.png", corner, 0.0684f), this);
    }
}

void ArmyListPopupLayer::selfTouchCallback() {
    queryList(ArmyListMode::Own);
}

void ArmyListPopupLayer::enemyTouchCallback() {
    queryList(ArmyListMode::Hostile);
}

/// The rows go at once; the tab changes when the other list arrives.
void ArmyListPopupLayer::queryList(ArmyListMode mode) {
    m_table->setDataArray({});
    sendRequest<ProtocolArmyQueryList>(mode);
}

void ArmyListPopupLayer::updateByData() {
    ValdrunePopupLayer::updateByData();
    m_table->refreshAllCells();
}

void ArmyListPopupLayer::updateByDataPeriod() {
    ValdrunePopupLayer::updateByDataPeriod();
    m_table->refreshAllCells();
}

// Handles the closing command from the options popup as well as the answer to the scouting
// question. Any button but OK, and any unknown tag, is answered with false.
bool ArmyListPopupLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    if (ValdrunePopupLayer::onMessageLayerResult(button, tag, userObject)) return true;
    if (button != kButtonOk) return false;
    if (tag == Command::CloseArmyList) {
        backCallback();
    } else if (tag == kTagScoutArmyQuestion) {
        // The flag is false for scouting a foreign army; the options popup passes true when it
        // asks for the detail of an own one.
        sendRequest<ProtocolArmyQueryDetail>(userObject.as<TroopArmy>(), false);
    } else {
        return false;
    }
    return true;
}

// Replies

bool ArmyListPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (ValdrunePopupLayer::onReceiveNetResponse(reply)) return true;
    // A list reply is claimed even when it failed. The rows then stay as they are, which means
    // empty after a tab change.
    if (const auto* list = reply->as<ProtocolArmyQueryList>()) {
        if (list->succeeded()) showList(list);
        return true;
    }
    // The detail of an own army is for its options to show.
    if (const auto* report = reply->as<ProtocolArmyQueryDetail>(); report && m_armyListMode != ArmyListMode::Own) {
        onScoutReply(report);
        return true;
    }

    // These replies are acted on but not claimed, so the method runs on to the false at its end.
    // The options popup treats a withdrawal the same way, which is how its reply gets here.
    if (const auto* withdrawal = reply->as<ProtocolArmyReturn>()) {
        if (withdrawal->succeeded()) onWithdrawn(withdrawal->getTroopArmy());
    } else if (const auto* run = reply->as<ProtocolMapLairAutoRun>()) {
        onAutoRunReply(run);
    } else if (reply->getID() == MessageId::MapAttackLairLevel) {
        reply->succeeded() ? Yk::sharedYk()->replaceMainLayer(screens::createLevelCombat()) : reportLairFailure(reply);
    }
    return false;
}

// Mode, rows and counts all come from the reply and not from the last tap, so they agree with each
// other whichever query is answered last. The mode must be set before the rows, because fillCard
// reads it to choose the buttons.
void ArmyListPopupLayer::showList(const ProtocolArmyQueryList* list) {
    m_armyListMode = list->getMode();
    m_tabs.select(static_cast<int>(m_armyListMode));
    m_table->setDataArray(list->getArmyArray());
    // Each list reply carries both counts, so the badge of the tab not shown is brought up to date
    // too.
    m_badges[0]->setNum(list->getSelfArmyCount());
    m_badges[1]->setNum(list->getEnemyArmyCount());
}

// Opened from the city, the popup stays and queries the current list again, this time without
// emptying it first. Opened over the map, it scrolls to the army and closes.
void ArmyListPopupLayer::onWithdrawn(const TroopArmy* army) {
    if (m_fromCity) return sendRequest<ProtocolArmyQueryList>(m_armyListMode);
    postCommand(Command::ScrollToArmy, positionOf(army));
    backCallback();
}

// The reasons shared with a manual challenge are reported first; a missing ticket and a lair not
// yet cleared well enough are added here. A failed run leaves the popup and its rows untouched.
void ArmyListPopupLayer::onAutoRunReply(const ProtocolMapLairAutoRun* run) {
    if (!run->succeeded()) {
        reportLairFailure(run);
        if (run->failedWith(Reason::NotAllowed)) ValdruneMainLayer::showNotEnoughPrompt(ItemId::AutoRunTicket);
        toastFailure(run, {{Reason::NoRight, "three_star_clear_first"}});
        return;
    }
    postCommand(Command::ScrollToArmy, positionOf(run->getTroopArmy()));
    refreshScene();
    showVictory(RunMode::Automatic, *run);
}

// Pushes

bool ArmyListPopupLayer::onReceiveNetNotify(YkProtocol* push) {
    // A push that changes a row is still answered with false, so that it is not used up here.
    if (ValdrunePopupLayer::onReceiveNetNotify(push)) return true;
    if (const auto* complete = push->as<ProtocolNotifyOrderComplete>()) removeTroopArmy(complete->getPendingOrder());
    if (const auto* change = push->as<ProtocolNotifyOrderChange>()) changeTroopArmy(change->getPendingOrder());
    return false;
}

// Both the order's id and its player must match: order 7 of one player does not find a row with
// order 7 of another. An order that is null, of another type or without a player matches nothing.
TroopArmy* ArmyListPopupLayer::findArmy(const PendingOrder* order) const {
    if (!order || order->getType() != OrderType::TroopMarch || !order->getPlayer()) return nullptr;
    return Utils::findFirst(m_table->getRows(), [&](const TroopArmy* army) {
        const PendingOrder* march = army->getTroopMarch();
        return march && march->getId() == order->getId() && march->getPlayer()
               && march->getPlayer()->getID() == order->getPlayer()->getID();
    });
}

bool ArmyListPopupLayer::removeTroopArmy(const PendingOrder* order) {
    // Rows are erased from a copy, while findArmy searches the table's own rows. If nothing
    // matches, it returns null, no row equals that, and the table is left alone.
    std::vector<Ref<TroopArmy>> armies = m_table->getRows();
    if (std::erase(armies, findArmy(order)) == 0) return false;
    m_table->setDataArray(armies);
    return true;
}

bool ArmyListPopupLayer::changeTroopArmy(const PendingOrder* order) {
    const TroopArmy* army = findArmy(order);
    if (!army) return false;
    // The march is overwritten in place, so whoever shares this object sees the new state. It
    // cannot be null here, since findArmy matches only armies that have a march.
    army->getTroopMarch()->copy(order);
    m_table->refreshAllCells();
    return true;
}
