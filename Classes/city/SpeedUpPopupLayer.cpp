/*
 * Shows how much time an order has left, together with the shop items that can shorten it. The
 * kind of order picks the shop group once, at construction, and that group also decides which
 * stretch of time the bar displays. Choosing an item comes back as a message result, which sends
 * the request; its reply refreshes the scene and reports a failure. The bar is redrawn on data
 * updates and periodically.
 */
#include "city/SpeedUpPopupLayer.h"

#include "city/CityUi.h"
#include "city/OrderRow.h"
#include "data/items/Shop.h"
#include "data/orders/PendingOrderTroopMarch.h"
#include "data/text/Phrases.h"
#include "protocol/building/ProtocolPendingOrderSpeedUp.h"
#include "shell/Requests.h"
#include "shell/Screens.h"
#include "shell/widgets/ProgressBar.h"

namespace {

// An order that is not a march takes the general time items. A march takes those for its present
// direction, and None in any other phase.
ShopGroupType shopGroupFor(const PendingOrder* order) {
    const auto* march = dynamic_cast<const PendingOrderTroopMarch*>(order);
    if (!march) return ShopGroupType::Time;
    switch (march->getStatus()) {
    case MarchPhase::Going: return ShopGroupType::TroopMoveTime;
    case MarchPhase::Returning: return ShopGroupType::TroopReturn;
    default: return ShopGroupType::None;
    }
}

// The default of three zeros stands for a stretch with nothing to show.
struct Span {
    int64_t elapsed = 0;
    int64_t remaining = 0;
    int64_t duration = 0;
};

/// The stretch of time that the group's items shorten. It is empty once a march has nothing left to hurry.
Span spanOf(const PendingOrder* order, ShopGroupType group) {
    const auto* march = dynamic_cast<const PendingOrderTroopMarch*>(order);
    if (!march) return {order->getTimeElapsed(), order->getTimeRemain(), order->getDuration()};
    // The group does not change while the popup is open, so one opened on the way out keeps
    // reading the outward times even after the march has turned back.
    if (group == ShopGroupType::TroopMoveTime)
        return {march->getGoTimeElapsed(), march->getGoTimeRemain(), march->getGoDuration()};
    if (group == ShopGroupType::TroopReturn && march->getStatus() != MarchPhase::Done)
        return {march->getReturnTimeElapsed(), march->getReturnTimeRemain(), march->getBackDuration()};
    return {};
}

} // namespace

SpeedUpPopupLayer::SpeedUpPopupLayer(PendingOrder* order)
    : m_order(order), m_isOwnRecord(ownPlayer()->getPendingOrderById(order->getId()) == order),
      m_shopGroupType(shopGroupFor(order)) {
    setTag(kTag);
    setAnimationType(PopupAnimation::Pop);
}

void SpeedUpPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const Rect panel(0.5f, 0.5f, 0.9f * getScreenRatioFactor(), 0.9f);
    ui::panel(this, ui::kPopupSkin, panel);
    createCloseButton(panel.width, panel.height);
    // Without a shop group the popup shows the time row and no list.
    if (ShopGroup* group = Shop::getInstance()->getShopGroup(m_shopGroupType))
        screens::createShopList(group, true, panel, getPriority(), this);
    // Must come before showTime(), which writes to the bar created here.
    addTimeRow(panel.width);
    showTime();
}

void SpeedUpPopupLayer::addTimeRow(float panelWidth) {
    constexpr float kY = 0.861f;
    constexpr float kHeight = 0.08f;
    // With a panel 0.8 wide the bar ends at 0.5 + 0.36 = 0.86 and is 0.24 wide, so the caption
    // ends at 0.61.
    const float right = 0.5f + 0.45f * panelWidth;
    const float barWidth = 0.3f * panelWidth;
    // The font size is a share of the bar's height: 0.032 / 0.08 = 0.4.
    constexpr float kTimeFont = 0.032f / kHeight;
    m_bar = ProgressBar::create(ui::fromRight(right, kY, barWidth, kHeight), this, "bar_purple.png", "bar_bg_3.png",
                                kTimeFont);
    ui::label(this, tr("remain"), 0.04f, ui::fromRight(right - barWidth - 0.01f, kY, 0.2f * panelWidth, kHeight),
              {.align = HAlign::Right});
}

void SpeedUpPopupLayer::showTime() {
    const Span span = spanOf(m_order, m_shopGroupType);
    showProgress(m_bar, span.elapsed, span.duration, clockText(span.remaining));
}

void SpeedUpPopupLayer::updateByData() {
    ValdrunePopupLayer::updateByData();
    // An update may put a new object in place of the player's record, so it is looked up again by
    // id. If it is gone, the last known object stays. An order that was not the player's own
    // record at the start is never exchanged, even if its id is found.
    if (PendingOrder* held = ownPlayer()->getPendingOrderById(m_order->getId()); held && m_isOwnRecord) m_order = held;
    showTime();
}

void SpeedUpPopupLayer::updateByDataPeriod() {
    ValdrunePopupLayer::updateByDataPeriod();
    showTime();
}

bool SpeedUpPopupLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    if (ValdrunePopupLayer::onMessageLayerResult(button, tag, userObject)) return true;
    if (tag != Command::UseSpeedUpItem) return false;
    // Any other button, or a message without an item, sends nothing but still counts as handled.
    if (auto* item = userObject.as<ShopItem>(); item && button == kButtonOk)
        sendRequest<ProtocolPendingOrderSpeedUp>(m_order, item);
    return true;
}

bool SpeedUpPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (ValdrunePopupLayer::onReceiveNetResponse(reply)) return true;
    if (reply->getID() != MessageId::PendingOrderSpeedUp) return false;
    // Runs for failures too, so the scene shows the current data whatever the outcome.
    refreshScene();
    if (reply->failedWith(Reason::NotEnough)) ValdruneMainLayer::showNotEnoughPrompt(Status::Gold);
    toastFailure(reply, {{Reason::AlreadyDone, "speed_up_already_end"}, {Reason::WrongState, "speed_up_cannot_apply"}});
    return true;
}
