#pragma once

#include "data/worldmap/WorldMapItem.h"
#include "protocol/MessageId.h"
#include "shell/Panels.h"
#include "shell/Screens.h"

/// The base of the popups that a tap on a cell opens: the cell's picture, name and place, some lines about it, and
/// what can be done there.
class MapItemPopupLayer : public ValdrunePopupLayer {
public:
    bool onReceiveNetResponse(YkProtocol* reply) override;

protected:
    /// The popup closes when a request of the id `march` has sent an army to the cell.
    MapItemPopupLayer(WorldMapItem* item, MessageId march);

    template <class Item = WorldMapItem>
    Item* getItem() const {
        return static_cast<Item*>(m_item.get());
    }

    // Building the popup, in this order.
    /// Returns the label of the name.
    YkLabelTTF* addHeader(float panelHeight, const std::string& pictureFrame);
    /// The next line down, as one label for each text.
    std::vector<YkLabelTTF*> addLine(const std::vector<std::string>& texts, Color color = colors::kWhite);
    YkLabelTTF* addLine(const std::string& text, Color color = colors::kWhite);
    /// Rows of one or two buttons along the bottom.
    void addButtons(const std::vector<std::vector<ui::Option>>& rows);

    ui::Option saveOption();
    /// Opens the troop selection on top.
    ui::Option marchOption(const char* key, AttackPurpose purpose, int extra = -1);

    /// The nickname after a prefix, marked and coloured if the player's hero is a captive.
    static void showPlayer(YkLabelTTF* label, const std::string& prefix, const Player* player);

private:
    Ref<WorldMapItem> m_item;
    MessageId m_march;
    Size m_panel;
    float m_nextLineY = 0;
};
