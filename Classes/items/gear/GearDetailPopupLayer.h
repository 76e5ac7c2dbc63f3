#pragma once

#include "shell/ValdrunePopupLayer.h"

class CostSprite;
class DescriptionBox;
class FramedIcon;
class GearData;
class GearIcon;
class ProtocolGearBreak;
class ProtocolGearUse;

/// One piece of gear and all that can be done with it: wearing, enhancing, evolving, breaking, its rune and its gems.
class GearDetailPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 2400000;

    /// The piece must have a definition.
    static GearDetailPopupLayer* create(GearData* gear);
    explicit GearDetailPopupLayer(GearData* gear);

    void initAsSubLayer() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    void updateByData() override;
    std::string getHelpFileName() const override { return "gear_detail.hlp"; }

private:
    /// Bounds between two fractions of the main panel's width.
    Rect across(float from, float to, float y, float height) const;
    /// The place of a framed picture at the left of the main panel.
    Rect iconBounds(float y, float height) const;
    Node* addButton(const char* key, const Rect& bounds, void (GearDetailPopupLayer::*onTap)());
    void addGemPanel(const Rect& panel);
    void addHeader();
    void addRuneRow();
    void addBottomRow();
    void showRune();

    void equipTouchCallback();
    void unequipTouchCallback();
    void breakTouchCallback();
    void evolveTouchCallback();
    void enhanceTouchCallback();
    void runePlusTouchCallback();

    void onUseReply(const ProtocolGearUse* reply);
    void onBreakReply(const ProtocolGearBreak* reply);
    void onRuneReply(const YkProtocol* reply);
    void onRemoveGemReply(const YkProtocol* reply);
    void onEvolveReply(const YkProtocol* reply);

    Ref<GearData> m_gear;
    /// The piece is gone, but the popup stays until what it gave has been seen.
    bool m_isBroken = false;
    Rect m_mainPanel;
    GearIcon* m_icon = nullptr;
    YkLabelTTF* m_name = nullptr;
    DescriptionBox* m_description = nullptr;
    FramedIcon* m_runeIcon = nullptr;
    YkLabelTTF* m_runeText = nullptr;
    CostSprite* m_runeCost = nullptr;
    Node* m_equipButton = nullptr;
    Node* m_unequipButton = nullptr;
};
