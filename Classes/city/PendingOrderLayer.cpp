/*
 * Shows the player's pending orders in a table whose rows pair a text with the order's buttons.
 * updateByData() hands the table the current order array, while updateByDataPeriod() redraws the
 * cells and asks for the panel to be folded when the array is empty. Replies and pushes that add
 * or remove an order take the first way; a push about a known order just redraws.
 */
#include "city/PendingOrderLayer.h"

#include "city/CityUi.h"
#include "city/OrderRow.h"
#include "protocol/pushes/ProtocolNotifyOrderChange.h"
#include "shell/Requests.h"
#include "shell/widgets/CardRow.h"
#include "shell/widgets/SceneHud.h"

namespace {

class OrderListRow final : public YkNode {
public:
    bool init() override {
        const float buttonWidth = ui::widthOf(this, "bg_button_8.png", 1);
        // The text gets the width that the buttons leave: if they take 0.2 of the row, it spans 0
        // to 0.8.
        m_text = ui::label(this, "", 0.45f, ui::fromLeft(0, 0.5f, 1 - buttonWidth, 0.9f), {.align = HAlign::Left});
        m_buttons = ui::add<OrderButtons>(this, ui::fromRight(1, 0.5f, buttonWidth, 1), "bg_button_8.png");
        return true;
    }

    void show(PendingOrder* order) {
        m_text->setString(order->getFullText());
        m_buttons->show(order);
    }

private:
    YkLabelTTF* m_text = nullptr;
    OrderButtons* m_buttons = nullptr;
};

using PendingOrderTableView = RowTable<PendingOrder, OrderListRow>;

} // namespace

PendingOrderLayer* PendingOrderLayer::create(const Rect& bounds, Node* parent) {
    return ui::add<PendingOrderLayer>({parent, SceneHud::kPriority}, bounds);
}

bool PendingOrderLayer::init() {
    setTag(kTag);
    listenForTouches(getPriority()); // before the table does, which is therefore asked first
    ui::panel(this, ui::kHudSkin);
    m_table =
        ui::table<PendingOrderTableView>(this, {0.5f, 0.5f, 0.95f, 0.95f}, {.rowsInView = 4.5f, .hasEdges = false});
    updateByData();
    return true;
}

bool PendingOrderLayer::claimsTouchAt(const Point& location) const {
    return isVisibleInTree() && getWorldBoundingBox().contains(location);
}

void PendingOrderLayer::updateByData() {
    m_table->setDataArray(ownPlayer()->getPendingOrderArray());
}

void PendingOrderLayer::updateByDataPeriod() {
    m_table->refreshAllCells();
    // The command is a toggle, so it is held back while the panel is already opening or closing;
    // posting it again then could reverse the movement under way.
    if (m_table->getDataArray().empty() && !getIsOpening() && !getIsClosing()) postCommand(Command::ToggleOrderList);
}

bool PendingOrderLayer::onReceiveNetResponse(YkProtocol* reply) {
    const bool isCancelled = reply->getID() == MessageId::PendingOrderCancel && reply->succeeded();
    if (isCancelled || startsOrder(*reply)) updateByData();
    return handleOrderButtonReply(reply);
}

bool PendingOrderLayer::onReceiveNetNotify(YkProtocol* push) {
    if (const auto* change = push->as<ProtocolNotifyOrderChange>()) {
        // A new order needs the array handed over again, while a change to a known one shows as
        // soon as its cell is redrawn.
        change->getIsNewOrder() ? updateByData() : m_table->refreshAllCells();
    } else if (push->getID() == MessageId::NotifyOrderComplete) {
        updateByData();
    }
    return false;
}
