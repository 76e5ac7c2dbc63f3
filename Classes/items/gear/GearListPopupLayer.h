#pragma once
/// What the list of the player's gear and the choice of a material have in common.

#include "data/items/GearData.h"
#include "items/TabbedPanel.h"
#include "items/gear/GearTypeTabs.h"
#include "shell/ValdrunePopupLayer.h"
#include "yk/ui/YkTableView.h"

/// Two cards to a row, tagged from `firstTag`.
class GearTableView final : public YkTableViewOf<GearData> {
public:
    static constexpr int kColumns = 2;

    GearTableView(int firstTag, std::function<void(GearData*)> onTouch)
        : m_firstTag(firstTag), m_onTouch(std::move(onTouch)) {}

private:
    void initCell(TableViewCell* cell, YkCellItems& items) override;
    void updateCellChild(TableViewCell* cell, GearData* gear, int column, const YkCellItems& items) override;
    void touchChildCallback(Node* /*node*/, GearData* gear) override { m_onTouch(gear); }

    int m_firstTag;
    std::function<void(GearData*)> m_onTouch;
};

/// A table of the player's gear, filtered by tabs.
class GearListPopupLayer : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 2300000;

    void updateByData() override;

protected:
    /// The first of the types is shown at the start. If it is the only one, there are no tabs.
    GearListPopupLayer(const std::vector<GearType>& types, std::vector<Ref<GearData>> excluded);

    /// The table reaches down to `bottom`. Build the rest before calling `showFirstTab`.
    void addList(const std::string& title, float rowsInView, float bottom, int firstCardTag);
    void showFirstTab();
    /// Drops the filter from the next refresh on, and leaves the tabs as they are.
    void listAllTypes() { m_listedType = GearType::All; }
    virtual void gearTouchCallback(GearData* gear) = 0;

    const TabbedPanel& getPanel() const { return m_panel; }
    bool hasTabs() const { return m_hasTabs; }
    size_t getListedCount() const { return m_table->getDataArray().size(); }

private:
    void typeTouchCallback(GearType type);

    GearType m_listedType;
    bool m_hasTabs;
    std::vector<Ref<GearData>> m_excluded;
    TabbedPanel m_panel;
    GearTypeTabs m_tabs;
    GearTableView* m_table = nullptr;
};
