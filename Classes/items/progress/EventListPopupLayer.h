#pragma once

#include "shell/ValdrunePopupLayer.h"

class EventData;
class ProtocolEventReward;
class YkTableView;

/// The running events: gold cards to claim, notes to read, and contests with their details and rankings.
class EventListPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 6700000;

    static EventListPopupLayer* create(const std::vector<Ref<EventData>>& events);
    explicit EventListPopupLayer(std::vector<Ref<EventData>> events);

    void initAsSubLayer() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    void updateByData() override;
    void updateByDataPeriod() override;
    std::string getHelpFileName() const override { return "event_list.hlp"; }

private:
    void showEvents(std::vector<Ref<EventData>> events);
    void handleClaim(const ProtocolEventReward& claim);

    std::vector<Ref<EventData>> m_events;
    YkTableView* m_table = nullptr;
};
