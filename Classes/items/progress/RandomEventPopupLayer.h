#pragma once

#include "shell/ValdrunePopupLayer.h"

class RandomEventData;

/// A random event's detail: the deeds that score, the tiers of rewards, and the way to its ranking.
class RandomEventPopupLayer final : public ValdrunePopupLayer {
public:
    static RandomEventPopupLayer* create(RandomEventData* data) { return makeTemporary<RandomEventPopupLayer>(data); }
    explicit RandomEventPopupLayer(RandomEventData* data);

    void initAsSubLayer() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;

private:
    void rankTouchCallback();

    Ref<RandomEventData> m_data;
};
