#pragma once
/// The rankings of a random event and of the global event.

#include "shell/ValdrunePopupLayer.h"

class Event;
class Player;

class RankEventRankListPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 8200000;

    /// The ranks are `Player`s for a personal event, and `Alliance`s for an alliance event.
    static RankEventRankListPopupLayer* create(Event* event, const std::vector<Ref<Object>>& ranks);
    RankEventRankListPopupLayer(Event* event, std::vector<Ref<Object>> ranks);

    void initAsSubLayer() override;

    Event* getEvent() const;

private:
    Ref<Event> m_event;
    std::vector<Ref<Object>> m_ranks;
};

class GlobalEventRankListPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 8300000;

    static GlobalEventRankListPopupLayer* create(const std::vector<Ref<Player>>& ranks);
    explicit GlobalEventRankListPopupLayer(std::vector<Ref<Player>> ranks);

    void initAsSubLayer() override;

private:
    std::vector<Ref<Player>> m_ranks;
};
