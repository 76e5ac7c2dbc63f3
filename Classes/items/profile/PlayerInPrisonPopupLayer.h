#pragma once

#include "shell/ValdrunePopupLayer.h"

class Player;

/// Stands in for the profile while the hero is a captive: who holds it, until when, and the way to ransom it.
class PlayerInPrisonPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 6100000;

    static PlayerInPrisonPopupLayer* create(Player* capturer) {
        return makeTemporary<PlayerInPrisonPopupLayer>(capturer);
    }
    explicit PlayerInPrisonPopupLayer(Player* capturer);

    void initAsSubLayer() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    void updateByDataPeriod() override;

private:
    void addCaptive(float panelWidth);
    void locateTouchCallback();
    void rescueTouchCallback();

    Ref<Player> m_capturer;
    YkLabelTTF* m_timer = nullptr;
};
