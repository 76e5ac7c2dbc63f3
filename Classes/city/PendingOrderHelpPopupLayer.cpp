/*
 * Lists requests for help with timed orders, on one tab the player's own and on the other those of
 * allies. It opens with the allies' orders that it is given; after that a tab only sends a query,
 * and the table changes when the reply arrives. Help goes to one order from its row or to all from
 * the bottom button, and both come back as the same kind of reply. Orders that are done with leave
 * the table, and the amount below is counted from what remains in it.
 */
#include "city/PendingOrderHelpPopupLayer.h"

#include "city/CityUi.h"
#include "protocol/building/ProtocolPendingOrderHelp.h"
#include "protocol/building/ProtocolPendingOrderQueryHelp.h"
#include "shell/Requests.h"
#include "shell/popups/RewardPopupLayer.h"
#include "shell/widgets/PersonCard.h"
#include "shell/widgets/SceneHud.h"

namespace {

// The values are the positions of the tab labels, so both must keep the same order.
enum Tab { kSelfTab, kAlliesTab };

constexpr int kHelpButton = 1;

/// A request for help: the asker's face 0.76 of the row high, 0.03 from the left; the level's badge 0.38 high and the
/// nickname in 0.1976 on a plate 0.304 high; the order at 0.31 in 0.209.
constexpr CardLayout kHelpRow = [] {
    CardLayout row = kCardRow;
    row.pictureHeight = row.faceHeight = 0.76f;
    row.badgeHeight = 0.38f;
    row.plateHeight = 0.304f;
    row.nameFont = row.nicknameFont = 0.1976f;
    row.detailY = 0.31f;
    row.detailFont = 0.209f;
    return row;
}();

/// Who asks, for what, and how many have helped.
class PendingOrderHelpTableView final : public CardTableView<PendingOrder, PersonCard> {
public:
    PendingOrderHelpTableView() : CardTableView(kHelpRow) {}

private:
    void initCard(PersonCard* card) override {
        // The order is looked up at the tap, since the card may have been filled with another one
        // after the button was made.
        card->addButton("alliance_help", kHelpButton, [card] { sendRequest<ProtocolPendingOrderHelp>(rowOf(card)); });
    }

    void fillCard(PersonCard* card, PendingOrder* order) override {
        // Gives the card a player to draw even if the order has none.
        const Player& player = *orThrowaway(order->getPlayer());
        card->setPortrait(player);
        card->setPerson(player.getNickName(), &player);
        card->setDetail(order->getHelpText());
        // With two helpers out of five this ends in (2/5).
        card->setNote(formatText("%s(%d/%d)", tr("alliance_help"), order->getHelpCount(), order->getHelpMax()), 1);
        // Nobody can help himself, so the button is hidden on the player's own requests.
        card->showButton(kHelpButton, !Player::isSignedIn(order->getPlayer()));
    }
};

} // namespace

PendingOrderHelpPopupLayer* PendingOrderHelpPopupLayer::create(const std::vector<Ref<PendingOrder>>& alliesOrders) {
    return makeTemporary<PendingOrderHelpPopupLayer>(alliesOrders);
}

// The orders wait in a member because the table that shows them is not built until initAsSubLayer.
PendingOrderHelpPopupLayer::PendingOrderHelpPopupLayer(std::vector<Ref<PendingOrder>> alliesOrders)
    : m_initialOrders(std::move(alliesOrders)) {
    setTag(kTag);
    setAnimationType(PopupAnimation::Pop);
}

void PendingOrderHelpPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = ui::titledPanel(this, tr("alliance_help"), 0.7f);
    m_tabs.addColumn(
        this, width, {tr("self"), tr("ally")}, [this](int tab) { tabTouchCallback(tab); }, 0.14675f, 0.35f);
    // The orders handed to the constructor are those of the allies, so the marked tab has to
    // match.
    m_tabs.select(kAlliesTab);

    m_table = ui::table<PendingOrderHelpTableView>(this, {0.5f, 0.50675f, 0.9f * width, 0.6075f}, {.rowsInView = 3.3f});
    // Moves the orders out, so the popup does not keep them alive after the table has let them go.
    m_table->setDataArray(std::exchange(m_initialOrders, {}));
    addBottomRow(0.9f * width);
    // Needs both the table and the amount label, so it follows their creation.
    updateByData();
}

void PendingOrderHelpPopupLayer::addBottomRow(float width) {
    constexpr float kY = 0.14225f;
    constexpr float kHeight = 0.1035f;
    m_amount = ui::label(this, "", 0.0414f, ui::fromRight(0.5f, kY, width / 2, kHeight),
                         {.color = ui::kSand, .align = HAlign::Left});
    const float x = 0.5f + (width - city::buttonWidth(this, kHeight)) / 2;
    city::addButton(this, "help_all", {x, kY}, kHeight, [this] { helpAllTouchCallback(); });
}

void PendingOrderHelpPopupLayer::updateByData() {
    ValdrunePopupLayer::updateByData();
    m_amount->setString(ui::captioned("amount", std::ssize(m_table->getDataArray())));
}

void PendingOrderHelpPopupLayer::tabTouchCallback(int tab) {
    // The mode marks the query as this popup's own; onReceiveNetResponse leaves replies with
    // another mode alone.
    sendRequest<ProtocolPendingOrderQueryHelp>(tab == kSelfTab, HelpQueryMode::FromTab);
}

void PendingOrderHelpPopupLayer::helpAllTouchCallback() {
    // A null order asks to help with all of them, which makes sense only for the allies' list.
    if (m_tabs.getSelected() == kAlliesTab) sendRequest<ProtocolPendingOrderHelp>(nullptr);
}

bool PendingOrderHelpPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (ValdrunePopupLayer::onReceiveNetResponse(reply)) return true;
    if (auto* list = reply->as<ProtocolPendingOrderQueryHelp>(); list && list->getMode() == HelpQueryMode::FromTab) {
        list->succeeded() ? onRequestsListed(*list) : reportLostAlliance(*list);
        return true;
    }
    if (const auto* help = reply->as<ProtocolPendingOrderHelp>()) {
        help->succeeded() ? onHelped(*help) : onHelpRefused(*help);
        return true;
    }
    return false;
}

void PendingOrderHelpPopupLayer::onRequestsListed(const ProtocolPendingOrderQueryHelp& reply) {
    // Follows the reply and not the last tap, so that after quick taps the marked tab still
    // belongs to the list on show.
    m_tabs.select(reply.getIsSelf() ? kSelfTab : kAlliesTab);
    m_table->setDataArray(reply.getPendingOrderArray());
    updateByData();
}

void PendingOrderHelpPopupLayer::onHelped(const ProtocolPendingOrderHelp& reply) {
    // An order in the reply means that one request was helped, and its row goes. None means that
    // all were, and the table is emptied.
    if (const PendingOrder* order = reply.getPendingOrder()) {
        m_table->removeCellByData(order);
    } else {
        m_table->setDataArray(YkTableView::DataArray());
    }
    refreshScene();
    if (!reply.getRewardArray().empty())
        showNextPopupLayer(RewardPopupLayer::create(reply.getRewardArray()), PopupMode::OnTop);
}

void PendingOrderHelpPopupLayer::onHelpRefused(const ProtocolPendingOrderHelp& reply) {
    reportLostAlliance(reply);
    // True for the listed reasons, after which this order cannot be helped any more. Another
    // failure keeps its row, so the player can try again.
    const bool isPastHelp = toastFailure(&reply, {{Reason::NotFound, "pending_order_not_exist"},
                                                  {Reason::AlreadyDone, "already_help"},
                                                  {Reason::Limit, "too_much_help"}});
    if (!isPastHelp) return;
    // A refused request to help all names no order, so there is no row to remove.
    if (const PendingOrder* order = reply.getPendingOrder()) m_table->removeCellByData(order);
    refreshScene();
}
