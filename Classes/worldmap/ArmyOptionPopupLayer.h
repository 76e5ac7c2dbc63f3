#pragma once

#include "data/worldmap/TroopArmy.h"
#include "shell/ValdrunePopupLayer.h"

/// What the player can do with one own army. It opens over the army list, which handles some of its replies.
class ArmyOptionPopupLayer final : public ValdrunePopupLayer {
public:
    static ArmyOptionPopupLayer* create(TroopArmy* army, bool fromCity) {
        return makeTemporary<ArmyOptionPopupLayer>(army, fromCity);
    }
    ArmyOptionPopupLayer(TroopArmy* army, bool fromCity);

    void initAsSubLayer() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    void updateByDataPeriod() override;

private:
    void addHeader(float width);
    void speedUpTouchCallback();
    void challengeTouchCallback();
    void withdrawContactTouchCallback();
    void viewTouchCallback();
    void detailTouchCallback();

    Ref<TroopArmy> m_army;
    bool m_fromCity;
    YkLabelTTF* m_name = nullptr;
    YkLabelTTF* m_description = nullptr;
    Node* m_accelerate = nullptr;
    Node* m_challenge = nullptr;
};
