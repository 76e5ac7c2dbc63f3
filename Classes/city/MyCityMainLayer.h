#pragma once

#include "shell/ValdruneMainLayer.h"

class MyCityBackgroundLayer;
class MyCityForegroundLayer;

/// The city scene: the view of the buildings, the HUD, and what greets the player on arrival.
class MyCityMainLayer final : public ValdruneMainLayer {
public:
    static constexpr int kTagRatePrompt = 400101;
    static constexpr int kTagBindPrompt = 400102;

    enum class OpenAction { None = -1, Building = 0, Screen = 1 };
    /// The one target of `OpenAction::Screen`.
    static constexpr int kForge = 0;

    static MyCityMainLayer* create() { return makeTemporary<MyCityMainLayer>(); }
    /// What the next entry opens in place of its greeting. A building's target is its id.
    static void setOpenTarget(OpenAction action, int target);
    static void resetFirstTime() { s_isFirstTime = true; }

    MyCityMainLayer();

    void onEnterFinished() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    void popupLayerEnterEnd() override;
    void popupLayerExitBegin() override;

    bool getIsFromWelcomeLayer() const { return m_isFromWelcomeLayer; }
    void setIsFromWelcomeLayer(bool isFromWelcomeLayer) { m_isFromWelcomeLayer = isFromWelcomeLayer; }

private:
    void openRequestedScreen();
    void greet();

    static inline OpenAction s_openAction = OpenAction::None;
    static inline int s_openTarget = -1;
    static inline bool s_isFirstTime = true;

    bool m_isFromWelcomeLayer = false;
    // Null until the scene has entered.
    MyCityBackgroundLayer* m_view = nullptr;
    MyCityForegroundLayer* m_hud = nullptr;
};
