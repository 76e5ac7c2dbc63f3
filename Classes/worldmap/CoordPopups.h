#pragma once
/// The two small forms of the world map: one finds a cell, the other bookmarks one.

#include "data/worldmap/WorldMapItem.h"
#include "shell/ValdrunePopupLayer.h"

class YkEditBox;

/// A title, two rows, and "ok" and "back".
class CoordFormPopupLayer : public ValdrunePopupLayer {
protected:
    CoordFormPopupLayer() { setAnimationType(PopupAnimation::Pop); }

    void addForm(const char* titleKey);
    Rect getRowBounds(int row) const;
    /// The caption is given the room that `widestCaption` takes, so that the boxes line up.
    YkEditBox* addField(int row, const std::string& caption, const std::string& widestCaption);

private:
    virtual void okTouchCallback() = 0;
};

class CoordSearchPopupLayer final : public CoordFormPopupLayer {
public:
    static constexpr int kTag = 5000000;

    static CoordSearchPopupLayer* create() { return makeTemporary<CoordSearchPopupLayer>(); }
    CoordSearchPopupLayer() { setTag(kTag); }

    void initAsSubLayer() override;

private:
    void okTouchCallback() override;

    YkEditBox* m_column = nullptr;
    YkEditBox* m_row = nullptr;
};

class MapItemSavePopupLayer final : public CoordFormPopupLayer {
public:
    static MapItemSavePopupLayer* create(WorldMapItem* item) { return makeTemporary<MapItemSavePopupLayer>(item); }
    explicit MapItemSavePopupLayer(WorldMapItem* item) : m_item(item) {}

    void initAsSubLayer() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;

private:
    void okTouchCallback() override;

    Ref<WorldMapItem> m_item;
    YkEditBox* m_alias = nullptr;
};
