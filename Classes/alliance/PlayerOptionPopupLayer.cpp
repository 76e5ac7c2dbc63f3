/*
 * Lays out a player's card above a grid of options, and supplies the options that several popups
 * share. A derived popup collects options, passes them to addOptions(), and gives replies to
 * closeIfContactAdded().
 */
#include "alliance/PlayerOptionPopupLayer.h"

#include "alliance/MailWritePopupLayer.h"
#include "alliance/SocialUi.h"
#include "protocol/contacts/ProtocolAddContact.h"
#include "shell/Requests.h"
#include "shell/widgets/PlayerSprite.h"

PlayerOptionPopupLayer::PlayerOptionPopupLayer(Player* player) : m_player(player) {
    setAnimationType(PopupAnimation::Pop);
}

Player* PlayerOptionPopupLayer::getPlayer() const {
    return m_player;
}

void PlayerOptionPopupLayer::addOptions(const std::vector<ui::Option>& options, float width) {
    constexpr float kRowStep = 0.114f;
    social::plainPanelOfWindow(this, width, 0.6f);
    PlayerSprite::create(m_player, {0.5f, 0.671f, 0.9f * width, 0.2f}, getPriority(), this);
    // Options stand two to a row, rounded up. The first row moves up by half a step for each
    // further row, which keeps the grid centred on 0.401: three options make two rows, starting at
    // 0.401 + 0.057 = 0.458.
    const size_t rows = (options.size() + 1) / 2;
    ui::optionButtons(this, width, 0.401f + kRowStep * static_cast<float>(rows - 1) / 2, options, kRowStep);
}

ui::Option PlayerOptionPopupLayer::befriendOption() const {
    return {"add_contact", [this] { sendRequest<ProtocolAddContact>(m_player, true); }};
}

ui::Option PlayerOptionPopupLayer::blockOption() const {
    return {"block_contact", [this] { sendRequest<ProtocolAddContact>(m_player, false); }};
}

ui::Option PlayerOptionPopupLayer::mailOption(PopupMode mode) {
    return {"send_mail", [this, mode] { showNextPopupLayer(MailWritePopupLayer::create(m_player), mode); }};
}

// Befriending and blocking use the same message, so either one closes the popup.
bool PlayerOptionPopupLayer::closeIfContactAdded(const YkProtocol* reply) {
    if (reply->getID() != MessageId::AddContact || !reply->succeeded()) return false;
    onBack();
    toast("add_success");
    return true;
}
