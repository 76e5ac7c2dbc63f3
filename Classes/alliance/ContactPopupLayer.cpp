/*
 * Shows friends or blocked players as a table of cards and opens the options that fit the list,
 * or, in select mode, hands the chosen player on and closes. Tabs query the server, and the
 * selection moves together with the rows when the reply arrives. A successful addition or deletion
 * takes the player's row off the table and also closes an option popup that receives the reply.
 */
#include "alliance/ContactPopupLayer.h"

#include "alliance/PlayerOptionPopupLayer.h"
#include "alliance/SocialUi.h"
#include "protocol/contacts/ProtocolAddContact.h"
#include "protocol/contacts/ProtocolDeleteContact.h"
#include "protocol/contacts/ProtocolQueryContact.h"
#include "shell/Screens.h"
#include "shell/widgets/PersonCard.h"

namespace {

/// The player whom a successful reply has put on a list or taken off one; null for any other reply.
Player* movedContact(YkProtocol* reply) {
    // A refused request has moved nobody, so it must not remove a row or close a popup.
    if (!reply->succeeded()) return nullptr;
    if (const auto* added = reply->as<ProtocolAddContact>()) return added->getPlayer();
    if (const auto* deleted = reply->as<ProtocolDeleteContact>()) return deleted->getPlayer();
    return nullptr;
}

class ContactTableView final : public CardTableView<Player, PersonCard> {
public:
    explicit ContactTableView(ContactPopupLayer* popup) : CardTableView(kCardRow), m_popup(popup) {}

private:
    void fillCard(PersonCard* card, Player* contact) override {
        card->setPortrait(*contact);
        card->setPerson(contact->getNickName(), contact);
        card->setDetail(ui::captioned("power", Utils::Num2String(contact->getPower())));
    }

    void touchChildCallback(Node*, Player* contact) override { m_popup->choose(contact); }

    // Not owned: the table is built as a child of this popup.
    ContactPopupLayer* m_popup;
};

/// Closes once its player has left the list.
class ContactOptionPopupLayer : public PlayerOptionPopupLayer {
public:
    ContactOptionPopupLayer(Player* contact, int tag) : PlayerOptionPopupLayer(contact) { setTag(tag); }

    bool onReceiveNetResponse(YkProtocol* reply) override {
        // An added contact closes it as well as a deleted one, because movedContact reports both.
        if (movedContact(reply)) onBack();
        // Left unclaimed, so that the contact list can still take the row out on the same reply.
        return false;
    }

protected:
    // The flag tells the server which of the two lists to delete from: true for friends, false for
    // blocked players.
    ui::Option deleteOption(const char* key, bool isFriend) const {
        return {key, [this, isFriend] { sendRequest<ProtocolDeleteContact>(getPlayer(), isFriend); }};
    }
};

class FriendOptionPopupLayer final : public ContactOptionPopupLayer {
public:
    static constexpr int kTag = 1000000;

    explicit FriendOptionPopupLayer(Player* contact) : ContactOptionPopupLayer(contact, kTag) {}

    void initAsSubLayer() override {
        ContactOptionPopupLayer::initAsSubLayer();
        addOptions({deleteOption("delete_friend", true), blockOption(), mailOption(PopupMode::StepAside)}, 0.6f);
    }
};

class BlockOptionPopupLayer final : public ContactOptionPopupLayer {
public:
    static constexpr int kTag = 1100000;

    explicit BlockOptionPopupLayer(Player* contact) : ContactOptionPopupLayer(contact, kTag) {}

    void initAsSubLayer() override {
        ContactOptionPopupLayer::initAsSubLayer();
        addOptions({deleteOption("delete_block", false), befriendOption()}, 0.6f);
    }
};

} // namespace

ContactPopupLayer* ContactPopupLayer::create(bool isSelectMode, const std::vector<Ref<Player>>& friends) {
    return makeTemporary<ContactPopupLayer>(isSelectMode, friends);
}

ContactPopupLayer::ContactPopupLayer(bool isSelectMode, std::vector<Ref<Player>> friends)
    : m_isSelectMode(isSelectMode), m_firstContacts(std::move(friends)) {
    setTag(kTag);
    setAnimationType(PopupAnimation::Pop);
}

void ContactPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = ui::titledPanel(this, tr("contact"), 0.7f);
    // An address book has no tabs and stays with the friends it was given.
    if (!m_isSelectMode) {
        m_tabs.addColumn(this, width, {tr("friend"), tr("block")}, [this](int tab) {
            // The tab goes out with the query and is read back as the reply's user object, which
            // tells onReceiveNetResponse which list has come.
            social::queryForTab<ProtocolQueryContact>(m_tabs.getTab(tab), tab == Friends, ContactQuery::ForTab);
        });
        m_tabs.select(Friends);
    }
    m_table = ui::table<ContactTableView>(this, {0.5f, 0.455f, 0.9f * width, 0.73f}, {.rowsInView = 4}, this);
    // The first rows come from the constructor's argument, without a query. The exchange leaves
    // the member empty, as it isn't needed after this.
    m_table->setDataArray(std::exchange(m_firstContacts, {}));
}

void ContactPopupLayer::choose(Player* contact) {
    if (m_isSelectMode) {
        postCommand(Command::RecipientChosen, contact);
        // The choice is posted before the popup starts to close.
        onBack();
    } else if (getIsFriend()) {
        showNextPopupLayer(makeTemporary<FriendOptionPopupLayer>(contact), PopupMode::OnTop);
    } else {
        showNextPopupLayer(makeTemporary<BlockOptionPopupLayer>(contact), PopupMode::OnTop);
    }
}

bool ContactPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    // Runs for additions too: a player who has just been put on one list leaves the rows of the
    // other. It doesn't claim the reply.
    if (const Player* contact = movedContact(reply)) m_table->removeCellByData(contact);

    const auto* query = reply->as<ProtocolQueryContact>();
    // Other screens send the same query under other modes, and their replies must not replace
    // these rows.
    if (!query || query->getMode() != ContactQuery::ForTab) return false;
    if (query->succeeded()) {
        // Selecting the tab only now keeps getIsFriend true to the rows on screen, so choose
        // offers the right options while a query is under way. A failed query changes neither tab
        // nor rows.
        m_tabs.select(m_tabs.indexOf(query->getUserObject()));
        m_table->setDataArray(query->getContactArray());
        m_table->scrollToTop();
    }
    return true;
}
