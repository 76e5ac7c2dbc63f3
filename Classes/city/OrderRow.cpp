/*
 * Draws the progress of one timed order with its buttons, and handles the answers to what they
 * send. At each refresh the row asks findOrder for the current order and passes it to the buttons,
 * which keep it for their taps. Without an order, the bar, the cross and the buttons disappear and
 * the idle text, if there is one, takes their place. Cancelling goes through a question first; its
 * answer comes back to the row by tag.
 */
#include "city/OrderRow.h"

#include "city/CityUi.h"
#include "city/SpeedUpPopupLayer.h"
#include "data/Arithmetic.h"
#include "protocol/building/ProtocolPendingOrderCancel.h"
#include "protocol/building/ProtocolPendingOrderForHelp.h"
#include "protocol/building/ProtocolPendingOrderSpeedUp.h"
#include "shell/Requests.h"
#include "shell/widgets/ProgressBar.h"

// The buttons

bool OrderButtons::init() {
    m_speedUp = addButton("accelerate", [this] { speedUpTouchCallback(); });
    m_allyHelp = addButton("ask_for_help", [this] { allyHelpTouchCallback(); });
    m_freeSpeedUp = addButton("free", [this] { freeSpeedUpTouchCallback(); });
    // Nothing shows until the row's first refresh brings an order.
    show(nullptr);
    return true;
}

ButtonLabelTTF* OrderButtons::addButton(const char* key, MenuCallback onTap) {
    ButtonLabelTTF* button = ui::button(this, m_image, tr(key), ui::kFull, std::move(onTap));
    button->setLabelColor(colors::kWhite);
    return button;
}

void OrderButtons::show(PendingOrder* order) {
    // Holds a reference, so the order stays valid for a tap between two refreshes.
    m_order = order;
    m_speedUp->setVisible(order && order->canSpeedUp());
    m_allyHelp->setVisible(order && order->canAskForHelp());
    m_freeSpeedUp->setVisible(order && order->canFreeSpeedUp());
}

// An order may end under the finger, so each handler looks whether it is still there.

void OrderButtons::speedUpTouchCallback() {
    if (m_order) showPopup(SpeedUpPopupLayer::create(m_order));
}

void OrderButtons::allyHelpTouchCallback() {
    if (m_order) sendRequest<ProtocolPendingOrderForHelp>(m_order);
}

void OrderButtons::freeSpeedUpTouchCallback() {
    if (m_order) sendRequest<ProtocolPendingOrderSpeedUp>(m_order, nullptr);
}

bool handleOrderButtonReply(const YkProtocol* reply) {
    if (reply->getID() == MessageId::PendingOrderSpeedUp) {
        if (reply->succeeded() || toastFailure(reply, {{Reason::NotAllowed, "free_speed_up_failed"}})) refreshScene();
        // Not claimed even when reported here, so that the speed-up popup can see the reply as
        // well.
        return false;
    }
    if (reply->getID() != MessageId::PendingOrderForHelp) return false;
    if (reply->succeeded()) toast("help_is_sent");
    toastFailure(reply, {{Reason::NoRight, "no_longer_in_alliance"},
                         {Reason::AlreadyDone, "pending_order_not_exist"},
                         {Reason::Full, "help_is_sent"}});
    // Done after a refusal too, since the order or the alliance may have changed.
    refreshScene();
    // A refusal ends here; a success goes on to other handlers.
    return !reply->succeeded();
}

// The row

void showProgress(ProgressBar* bar, int64_t elapsed, int64_t duration, const std::string& text) {
    // 30 of 120 gives 25. A duration of zero skips the division, and the clamp below catches an
    // elapsed time that is negative or past the end.
    const int64_t percent = duration > 0 ? scaled(elapsed, 100, duration) : 100;
    bar->setPercentage(static_cast<float>(std::clamp<int64_t>(percent, 0, 100)));
    bar->setText(text);
}

bool OrderRow::init() {
    constexpr float kBarWidth = 0.45f / 0.85f; // 0.45 of the panel, of which the row takes 0.85
    constexpr float kGap = 0.025f;
    // Widths are shares of the row. With a button of 0.25 the bar runs from 0.275 to about 0.804,
    // and the cross starts at about 0.829.
    const float buttonWidth = city::buttonWidth(this, 1);
    m_buttons = ui::add<OrderButtons>(this, ui::fromLeft(0, 0.5f, buttonWidth, 1), "bg_button_7.png");

    const Rect bar = ui::fromLeft(buttonWidth + kGap, 0.5f, kBarWidth, 0.8f);
    m_bar = ProgressBar::create(bar, this);
    if (m_options.idleKey) m_idleText = ui::label(this, tr(m_options.idleKey), 0.4f, bar);

    const float crossWidth = ui::widthOf(this, "button_close.png", 0.8f);
    const Rect cross = ui::fromLeft(buttonWidth + kBarWidth + 2 * kGap, 0.5f, crossWidth, 0.8f);
    m_cancel = ui::imageButton(this, "button_close.png", cross, [this] { cancelTouchCallback(); });
    return true;
}

void OrderRow::updateByData() {
    PendingOrder* order = m_options.findOrder();
    m_buttons->show(order);
    m_bar->setVisible(order);
    m_cancel->setVisible(order);
    if (m_idleText) m_idleText->setVisible(!order);
    if (!order) return;
    // The idle text doubles as a sign that the row was given a key, and so that the bar should
    // name its order.
    showProgress(m_bar, order->getTimeElapsed(), order->getDuration(),
                 m_idleText ? order->getFullText() : order->getTimeText());
}

void OrderRow::cancelTouchCallback() {
    askQuestion(tr("pending_order_cancel_prompt"), m_options.cancelTag);
}

bool OrderRow::onMessageLayerResult(int button, int tag, const YkUserObject& /*userObject*/) {
    if (tag != m_options.cancelTag) return false;
    // Looked up again, because the order may have ended while the question was open. The answer is
    // used up all the same.
    PendingOrder* order = m_options.findOrder();
    if (order && button == kButtonOk) sendRequest<ProtocolPendingOrderCancel>(order);
    return true;
}
