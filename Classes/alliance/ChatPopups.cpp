/*
 * Implements two popups of the chat: the options for the player behind a line, and the choice of a
 * chat channel. Both send a request on a tap and stay open until a successful reply closes them,
 * so a refusal leaves the player where they were.
 */
#include "alliance/ChatPopups.h"

#include "alliance/SocialUi.h"
#include "data/social/ChatChannelCache.h"
#include "protocol/alliance/ProtocolAllianceInvite.h"
#include "protocol/chat/ProtocolSelectChatChannel.h"
#include "shell/Requests.h"
#include "shell/Rows.h"

namespace {

class SelectLanguageTableView final : public YkTableViewOf<ChatChannel> {
    void updateCellSelf(TableViewCell* cell, ChatChannel* channel) override {
        // Table cells are reused for other rows, so the old paper and label have to go before new
        // ones are added.
        cell->removeAllChildren();
        rows::addPaper(cell, rows::kPaper, 0.98f);
        ui::label(cell, channel->getText(), 0.33f, {0.5f, 0.5f, 0.9f, 0.9f}, {.color = ui::kBrown});
    }

    void touchChildCallback(Node*, ChatChannel* channel) override {
        sendRequest<ProtocolSelectChatChannel>(channel->getID());
    }
};

} // namespace

ChatOptionLayer* ChatOptionLayer::create(Chat* chat) {
    return makeTemporary<ChatOptionLayer>(chat);
}

ChatOptionLayer::ChatOptionLayer(Chat* chat) : PlayerOptionPopupLayer(chat->getPlayer()) {}

void ChatOptionLayer::initAsSubLayer() {
    PlayerOptionPopupLayer::initAsSubLayer();
    addOptions({befriendOption(),
                blockOption(),
                mailOption(PopupMode::StepAside),
                {"invite_to_join_alliance", [this] { sendRequest<ProtocolAllianceInvite>(getPlayer()); }}},
               0.6f);
}

bool ChatOptionLayer::onReceiveNetResponse(YkProtocol* reply) {
    // Comes before the filter for invitations, since a reply about contacts would otherwise return
    // before it could close the popup.
    closeIfContactAdded(reply);
    if (!reply->as<ProtocolAllianceInvite>()) return false;
    if (reply->succeeded()) {
        onBack();
        toast("invitation_sent");
    }
    // Gives three reasons their own texts; the reply is claimed whether or not the invitation
    // succeeded.
    toastFailure(reply, {{Reason::NotFound, "no_longer_in_alliance"},
                         {Reason::AlreadyDone, "target_already_join_alliance"},
                         {Reason::Limit, "alliance_is_full"}});
    return true;
}

SelectLanguageLayer* SelectLanguageLayer::create() {
    return makeTemporary<SelectLanguageLayer>();
}

SelectLanguageLayer::SelectLanguageLayer() {
    setTag(kTag);
    setAnimationType(PopupAnimation::Pop);
}

void SelectLanguageLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = social::plainPanelOfWindow(this, 0.4f, 0.7f);
    ui::label(this, tr("chat_channel"), 0.045f, {0.5f, 0.785f, 0.7f * width, 0.08f}, {.color = ui::kGold});
    // The rows come from the cache as it stands on opening; no request for the channels is sent
    // from here.
    ui::table<SelectLanguageTableView>(this, {0.5f, 0.455f, 0.88f * width, 0.54f}, {.rowsInView = 4.5f})
        ->setDataArray(ChatChannelCache::getInstance()->getChannelArray());
}

bool SelectLanguageLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (reply->as<ProtocolSelectChatChannel>() && reply->succeeded()) onBack();
    // The reply stays unclaimed even when it has closed the popup.
    return false;
}
