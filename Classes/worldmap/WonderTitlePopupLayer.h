#pragma once

#include "data/worldmap/Wonder.h"
#include "shell/ValdrunePopupLayer.h"

class YkTableView;

/// The titles that the king grants, and who holds each.
class WonderTitlePopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 5700000;

    /// Without a player to grant them to, titles can only be taken away.
    static WonderTitlePopupLayer* create(const std::vector<Ref<WonderTitleData>>& titles, Player* target) {
        return makeTemporary<WonderTitlePopupLayer>(titles, target);
    }
    WonderTitlePopupLayer(std::vector<Ref<WonderTitleData>> titles, Player* target);

    void initAsSubLayer() override;
    void updateByData() override;
    std::string getHelpFileName() const override { return "wonder_title.hlp"; }

private:
    std::vector<Ref<WonderTitleData>> m_titles;
    Ref<Player> m_target;
    YkTableView* m_table = nullptr;
};
