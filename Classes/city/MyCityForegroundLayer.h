#pragma once

#include "shell/widgets/SceneHud.h"

/// The city's HUD: the hero, the resource counters, the main quest, and the ways to the world map, the events, the gem
/// merchant and the news.
class MyCityForegroundLayer final : public SceneHud {
public:
    static constexpr int kTag = 3800000;

    static MyCityForegroundLayer* create(Node* parent);

    bool init() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    void updateByData() override;

private:
    void addEventButton();
    void addGemMerchantButton();
    void addTopRows();

    void mapTouchCallback();
    void eventTouchCallback();
    void gemMerchantTouchCallback();
    void newsTouchCallback();

    CircleNumSprite* m_eventBadge = nullptr;
    Node* m_eventGlow = nullptr;
    Node* m_gemMerchantCircle = nullptr;
};
