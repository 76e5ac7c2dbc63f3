#pragma once

#include "shell/ValdrunePopupLayer.h"

class YkTableView;

/// The rewards for logging in on successive days. A tap on today's claims it.
class DailyRewardPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 2100000;

    static DailyRewardPopupLayer* create() { return makeTemporary<DailyRewardPopupLayer>(); }
    DailyRewardPopupLayer();

    void initAsSubLayer() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    void updateByData() override;
    std::string getHelpFileName() const override { return "daily_reward.hlp"; }

private:
    YkLabelTTF* m_count = nullptr;
    YkTableView* m_table = nullptr;
};
