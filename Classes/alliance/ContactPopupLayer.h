#pragma once

#include "shell/ValdrunePopupLayer.h"
#include "shell/widgets/TabGroup.h"

class Player;
class YkTableView;

/// The modes of a contact query, by which a screen knows its own. The function bar's is 0.
namespace ContactQuery {
enum : int { ForTab = 1, ForRecipient = 2 };
} // namespace ContactQuery

/// The friends or the blocked players. In select mode it is an address book, which posts `Command::RecipientChosen`.
class ContactPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 4100000;

    static ContactPopupLayer* create(bool isSelectMode, const std::vector<Ref<Player>>& friends);
    ContactPopupLayer(bool isSelectMode, std::vector<Ref<Player>> friends);

    void initAsSubLayer() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    std::string getHelpFileName() const override { return "contact_list.hlp"; }

    bool getIsSelectMode() const { return m_isSelectMode; }
    /// Which of the two lists is shown.
    bool getIsFriend() const { return m_tabs.getSelected() != Blocked; }

    void choose(Player* contact);

private:
    enum Tab { Friends, Blocked };

    bool m_isSelectMode;
    std::vector<Ref<Player>> m_firstContacts;
    TabGroup m_tabs;
    YkTableView* m_table = nullptr;
};
