#pragma once
/// The popups that present a piece of gear which has just been made or improved.

#include "shell/ValdrunePopupLayer.h"

class GearData;

/// The piece in a turning shine, with its name, level and bonuses, on the bare backdrop.
class GearResultPopupLayer : public ValdrunePopupLayer {
public:
    void initAsSubLayer() override;

protected:
    explicit GearResultPopupLayer(GearData* gear);

    virtual void okTouchCallback() { leave(); }

private:
    void addLine(const std::string& text, float y, Color color);

    Ref<GearData> m_gear;
};

/// After a forging or an evolution.
class GearForgeResultPopupLayer final : public GearResultPopupLayer {
public:
    static constexpr int kTag = 3000000;

    static GearForgeResultPopupLayer* create(GearData* gear) { return makeTemporary<GearForgeResultPopupLayer>(gear); }
    explicit GearForgeResultPopupLayer(GearData* gear) : GearResultPopupLayer(gear) { setTag(kTag); }
};

/// After an enhancement that succeeded. It takes the list of materials with it when it closes.
class GearEnhanceResultPopupLayer final : public GearResultPopupLayer {
public:
    static GearEnhanceResultPopupLayer* create(GearData* gear) {
        return makeTemporary<GearEnhanceResultPopupLayer>(gear);
    }
    explicit GearEnhanceResultPopupLayer(GearData* gear) : GearResultPopupLayer(gear) {}

private:
    void okTouchCallback() override;
};
