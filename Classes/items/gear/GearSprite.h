#pragma once
/// How a piece of gear looks: its picture, and its card in a list.

#include "shell/Ui.h"

class FramedIcon;
class GearData;

/// A piece's picture in the frame of its quality, tagged while the hero wears it.
class GearIcon final : public YkNode {
public:
    bool init() override;

    void show(const GearData* gear);

private:
    FramedIcon* m_icon = nullptr;
    Node* m_equippedTag = nullptr;
};

/// The card of a piece: its picture, level and name, its rune and its gems. It hides while it has no piece.
class GearSprite final : public YkNode {
public:
    static GearSprite* create(GearData* gear, const Rect& bounds, int priority, Node* parent);

    bool init() override;
    void updateByData() override;

    GearData* getGearData() const;
    void setGearData(GearData* gear);

private:
    void addLevel(const Rect& picture);
    void addSockets(float pictureRight);
    void showLevel();
    void showSockets();

    Ref<GearData> m_gear;
    GearIcon* m_icon = nullptr;
    Node* m_levelCaption = nullptr;
    YkLabelAtlas* m_level = nullptr;
    YkLabelTTF* m_name = nullptr;
    FramedIcon* m_rune = nullptr;
    std::vector<FramedIcon*> m_gems;
};

/// The signed-in player's record of the same piece, or null if it is gone or has no definition. A login replaces every
/// record, and so does a forging that is refused.
GearData* currentRecordOf(const GearData* gear);
