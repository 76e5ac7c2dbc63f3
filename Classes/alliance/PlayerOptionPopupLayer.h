#pragma once

#include "shell/Panels.h"
#include "shell/ValdrunePopupLayer.h"

class Player;

/// The base of the popups that show a player's card, and under it what can be done about that player.
class PlayerOptionPopupLayer : public ValdrunePopupLayer {
protected:
    explicit PlayerOptionPopupLayer(Player* player);

    Player* getPlayer() const;
    /// Lays out the card and the options on a panel `width` of the window wide.
    void addOptions(const std::vector<ui::Option>& options, float width);

    ui::Option befriendOption() const;
    ui::Option blockOption() const;
    ui::Option mailOption(PopupMode mode);

    /// Closes with a toast if the reply says that a contact was added, and tells whether it did.
    bool closeIfContactAdded(const YkProtocol* reply);

private:
    Ref<Player> m_player;
};
