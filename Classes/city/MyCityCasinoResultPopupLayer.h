#pragma once

#include "shell/ValdrunePopupLayer.h"

/// How the current hand of blackjack has ended. It lies over the table, and tells it what comes next.
class MyCityCasinoResultPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 4000000;

    static MyCityCasinoResultPopupLayer* create() { return makeTemporary<MyCityCasinoResultPopupLayer>(); }

    MyCityCasinoResultPopupLayer();

    void initAsSubLayer() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;

private:
    void addShine(const char* image);
    void addBanner(const char* image);
    void addReward();
    void continueCallback();
    void returnCallback();
};
