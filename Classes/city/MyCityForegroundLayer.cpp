/*
 * Builds the controls that lie over the city and keeps their badges up to date. init creates the
 * nodes, and updateByData later fills the event badge, the event glow and the gem merchant's
 * circle from the player's data. The map and event buttons send requests, and their screens open
 * only when onReceiveNetResponse gets a successful reply; the news popup opens directly.
 */
#include "city/MyCityForegroundLayer.h"

#include "city/CityResourceBar.h"
#include "city/CityUi.h"
#include "city/NewsPopupLayer.h"
#include "data/progress/FeatureUnlock.h"
#include "engine/scene/Actions.h"
#include "protocol/gems/ProtocolGemShopQuery.h"
#include "protocol/map/ProtocolMapQuery.h"
#include "protocol/quests/ProtocolEventQuery.h"
#include "shell/Requests.h"
#include "shell/Screens.h"
#include "shell/widgets/CircleNumSprite.h"
#include "shell/widgets/HeroSprite.h"

MyCityForegroundLayer* MyCityForegroundLayer::create(Node* parent) {
    return ui::add<MyCityForegroundLayer>({parent, kPriority}, ui::kFull);
}

bool MyCityForegroundLayer::init() {
    setTag(kTag);
    addBottomBars("button_map.png", [this] { mapTouchCallback(); });
    addShortcuts(true);
    addEventButton();
    addGemMerchantButton();
    addTopRows();
    return true;
}

void MyCityForegroundLayer::addEventButton() {
    MenuItem* button = addEdgeButton("tag_event.png", Side::Left, 0.35f, 0.14f, [this] { eventTouchCallback(); });
    m_eventGlow = ui::icon(this, "bg_yellow_circle_glow.png", boundsOf(button).origin(), 0.16f);
    // The two factors must multiply to one, 0.6 times 5/3, or the glow would shrink or grow a
    // little with every two-second round.
    m_eventGlow->runAction(act::forever(act::sequence({act::scaleBy(1, 0.6f), act::scaleBy(1, 5.0f / 3)})));
    // The zero is a placeholder until updateByData sets the real count.
    m_eventBadge = CircleNumSprite::create(0, badgeBoundsOf(button), this);
}

void MyCityForegroundLayer::addGemMerchantButton() {
    MenuItem* button =
        addEdgeButton("tag_gem_merchant.png", Side::Right, 0.5f, 0.14f, [this] { gemMerchantTouchCallback(); });
    m_gemMerchantCircle = ui::icon(this, "bg_red_circle.png", badgeBoundsOf(button).origin(), 0.045f);
}

void MyCityForegroundLayer::addTopRows() {
    const float heroWidth = 1.5f * ui::widthOf(this, "frame_face.png", 0.18f);
    HeroSprite::create(ui::fromLeft(0.01f, 0.88f, heroWidth, 0.22f), getPriority(), this);
    // The news is checked once, while the row is built; updateByData does not add or remove this
    // button.
    if (NewsPopupLayer::hasNews()) {
        const Rect bounds = ui::fromLeft(0.02f + heroWidth, 0.85f, ui::widthOf(this, "tag_news.png", 0.14f), 0.14f);
        ui::imageButton(this, "tag_news.png", bounds, [this] { newsTouchCallback(); });
    }

    // The width left for the counters depends on the hero's. For a heroWidth of 0.2 it is 0.7 *
    // 0.95 = 0.665, of which energyWidth takes about 0.1.
    const float width = (1 - 1.5f * heroWidth) * 0.95f;
    const float energyWidth = 0.15f * width;
    ui::add<CityResourceBar>(this, ui::kFull, width, energyWidth);
    // The banner starts at the counters' left edge and stops short by energyWidth, so in that
    // example it runs from 0.335 to about 0.9.
    screens::createMainQuestBanner(ui::fromLeft(1 - width, 0.88f, width - energyWidth, 0.072f), getPriority(), this);
}

void MyCityForegroundLayer::updateByData() {
    SceneHud::updateByData();
    const Player* player = ownPlayer();
    m_eventBadge->setNum(player->getEventRewardAvailableCount());
    m_gemMerchantCircle->setVisible(player->getIsGemShopQueried());
    ui::setAnimating(m_eventGlow, player->getHasNewEvent());
}

void MyCityForegroundLayer::mapTouchCallback() {
    // While the feature is locked, no map is requested. Otherwise the map is asked for around the
    // player's own position, and the scene changes when the reply comes.
    if (!requireFeature(Feature::Harvest)) return;
    requestWorldMap(ownPlayer()->getPositionRow(), ownPlayer()->getPositionColumn());
}

void MyCityForegroundLayer::eventTouchCallback() {
    sendRequest<ProtocolEventQuery>();
}

void MyCityForegroundLayer::gemMerchantTouchCallback() {
    if (requireFeature(Feature::GemShop)) sendRequest<ProtocolGemShopQuery>();
}

void MyCityForegroundLayer::newsTouchCallback() {
    showPopup(NewsPopupLayer::create());
}

bool MyCityForegroundLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (SceneHud::onReceiveNetResponse(reply)) return true;
    // Whichever of the city's screens asked for the map, this is the one place that switches to it.
    if (const auto* map = reply->as<ProtocolMapQuery>()) {
        // A failed map reply is still reported as handled; the city simply stays.
        if (map->succeeded()) Yk::sharedYk()->replaceMainLayer(screens::createWorldMap(map->getWorldMap()));
        return true;
    }
    if (const auto* events = reply->as<ProtocolEventQuery>()) {
        if (!events->succeeded()) return true;
        refreshScene();
        showPopup(screens::createEventList(events->getEventDataArray()));
        return true;
    }
    // The gem shop's reply has no branch here, so unless SceneHud has taken it, it is passed on as
    // unhandled.
    return false;
}
