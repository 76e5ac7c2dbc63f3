/*
 * Shows the campaign map as a sideways scrolling landscape with a marker for each campaign. A
 * touch on a marker does not open anything itself: it sends a query for the levels, and
 * CampaignBackgroundLayer opens or renews the detail popup when the reply comes in. The main layer
 * owns the screen's music and close button, and hides the markers while a popup covers them. After
 * a new login the levels of an open campaign are queried again.
 */
#include "campaign/map/CampaignMainLayer.h"

#include "campaign/map/CampaignDetailPopupLayer.h"
#include "data/player/Player.h"
#include "engine/core/Text.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Actions.h"
#include "protocol/campaign/ProtocolQueryLevelData.h"
#include "shell/Panels.h"
#include "shell/Requests.h"
#include "shell/Screens.h"

namespace {

/// Null if the server has not listed the campaign, which then counts as locked.
CampaignData* progressIn(const Campaign& campaign) {
    const Player* player = Player::getInstance();
    return player ? player->getCampaignData(campaign.getId()) : nullptr;
}

void queryLevels(const Campaign& campaign) {
    // Without a record for the campaign no request goes out, so a touch or a deep link to an
    // unlisted one has no effect.
    if (CampaignData* progress = progressIn(campaign)) sendRequest<ProtocolQueryLevelData>(progress);
}

/// One campaign's picture, with its stars above it. A locked one shows nothing.
class CampaignSprite final : public YkNode {
public:
    explicit CampaignSprite(Campaign* campaign) : m_campaign(campaign) {}

    bool init() override {
        const float height = getTitleHeight();
        // Heights above 1 lie over the picture. With a title height of 0.2 the star row is centred
        // at 1.12 and the arrow at 1.82.
        const float rowY = 1 + 0.6f * height;
        // Picture, stars and touch area hang under one node, so a locked campaign hides them
        // together. The arrow is kept outside, as it has its own condition.
        m_open = ui::add<YkNode>(this, ui::kFull);
        ui::image(m_open, m_campaign->getImageName());
        m_star = ui::icon(m_open, "tag_star_light.png", {0.5f, rowY}, 1.35f * height);
        m_stars = ui::digits(m_open, ui::kWhiteDigits, 0, {0.5f, rowY, 1, height});
        m_stars->setMaximum(m_campaign->getTotalStarCount());
        ui::imageButton(m_open, "bg_empty.png", ui::kFull, [this] { touchCallback(); });

        m_arrow = ui::icon(this, "tag_arrow_down.png", {0.5f, 1 + 4.1f * height}, 2 * height);
        // The movement is given in absolute units, so the fraction is multiplied by the marker's
        // height: 0.2 on a marker 100 high gives a dip of 40. The way back is its exact opposite,
        // which keeps the arrow from drifting.
        const Point dip(0, -2 * height * getContentSize().height);
        m_arrow->runAction(act::forever(
            act::sequence({act::easeSineInOut(act::moveBy(1, dip)), act::easeSineInOut(act::moveBy(1, -dip))})));
        updateByData();
        return true;
    }

    void updateByData() override {
        const CampaignData* progress = progressIn(*m_campaign);
        // The first test matters when both sides are null: without it, an unlisted campaign would
        // equal a missing latest one and show the arrow.
        m_arrow->setVisible(progress && progress == Player::getLastUnlockedCampaignData());
        m_open->setVisible(progress && progress->getIsUnlocked());
        m_stars->setNum(progress ? progress->getStarCount() : 0);
        ui::lineUp({m_star, m_stars}, HAlign::Center);
    }

private:
    /// In fractions of this marker, so that the titles of all markers come out alike.
    float getTitleHeight() const {
        const CampaignCache* table = CampaignCache::getInstance();
        // The title height is scaled by the tallest picture's height over this one's. A base of
        // 0.1 with a tallest picture of 300 pixels gives 0.2 for one of 150. If the texture is not
        // in the cache, the base is used unscaled.
        const Texture* picture = TextureCache::shared().find(m_campaign->getImageName());
        if (!picture) return table->getTitleBgHeight();
        return table->getTitleBgHeight() * static_cast<float>(table->getImagePixelHeightMax())
               / picture->getContentSize().height;
    }

    void touchCallback() { queryLevels(*m_campaign); }

    Ref<Campaign> m_campaign;
    YkNode* m_open = nullptr;
    Node* m_star = nullptr;
    YkLabelAtlas* m_stars = nullptr;
    Node* m_arrow = nullptr;
};

/// What scrolls: the two halves of the landscape, and the markers.
class CampaignBackgroundContainer final : public YkNode {
public:
    bool init() override {
        ui::image(this, "bg_3.png", {0.25f, 0.5f, 0.5f, 1});
        ui::image(this, "bg_4.png", {0.75f, 0.5f, 0.5f, 1});
        m_markers = ui::add<YkNode>(this, ui::kFull);
        for (Campaign* campaign : CampaignCache::getInstance()->getCampaignArray()) {
            // The display size is worked out from this container, so it must have its frame before
            // init runs.
            const Rect bounds(Point(campaign->getPosX(), campaign->getPosY()), campaign->getDisplaySize(this));
            ui::add<CampaignSprite>(m_markers, bounds, campaign);
        }
        return true;
    }

    void showAllCampaigns() { m_markers->setVisible(true); }
    void hideAllCampaigns() { m_markers->setVisible(false); }

private:
    YkNode* m_markers = nullptr;
};

} // namespace

/// The view onto the landscape. It opens the levels of a campaign when they arrive.
class CampaignBackgroundLayer final : public YkNode {
public:
    bool init() override {
        m_container = makeTemporary<CampaignBackgroundContainer>();
        // Two halves side by side make the landscape twice as wide as one picture at full height.
        // Frame and priority are set before init, which places the markers by them.
        Utils::setFrame(ui::fromLeft(0, 0.5f, 2 * ui::widthOf(this, "bg_3.png", 1), 1), m_container, this);
        m_container->setPriority(getPriority());
        m_container->init();

        YkScrollView* view = YkScrollView::create(ui::kFull, getPriority(), this, m_container);
        view->setDirection(ScrollDirection::Horizontal);
        view->setBounceable(false);
        // The offset moves the landscape, not the view, so a start at 300 becomes -300. Clamping
        // keeps the view from running past the end.
        view->setContentOffset(view->clampOffset({-getStartX(), 0}));
        return true;
    }

    /// The scroll view passes nothing on.
    void updateByData() override { m_container->updateByData(); }

    // Returns false even for replies it has used, so they remain available to other receivers.
    bool onReceiveNetResponse(YkProtocol* reply) override {
        if (!reply->succeeded()) return false;
        if (const auto* query = reply->as<ProtocolQueryLevelData>()) showLevels(query->getCampaignData());
        if (reply->getID() == MessageId::Login) renewLevels();
        return false;
    }

    void showAllCampaigns() { m_container->showAllCampaigns(); }
    void hideAllCampaigns() { m_container->hideAllCampaigns(); }

private:
    // Looks for the popup among the siblings of this layer. One that is already closing counts as
    // absent, so that new levels open a fresh popup and are not lost in it.
    CampaignDetailPopupLayer* getOpenDetail() const {
        auto* detail =
            dynamic_cast<CampaignDetailPopupLayer*>(getParent()->getChildByTag(CampaignDetailPopupLayer::kTag));
        return detail && !detail->getIsClosing() ? detail : nullptr;
    }

    void showLevels(CampaignData* progress) {
        if (CampaignDetailPopupLayer* detail = getOpenDetail())
            detail->renew(progress);
        else
            showPopup(CampaignDetailPopupLayer::create(progress));
    }

    /// A login replaces the player's records, and brings them without their levels.
    void renewLevels() {
        const CampaignDetailPopupLayer* detail = getOpenDetail();
        // The answer arrives as a ProtocolQueryLevelData and reaches the open popup through
        // showLevels. A popup that lists drops has no campaign to ask for and is left alone.
        if (detail && detail->getCampaign()) queryLevels(*detail->getCampaign());
    }

    /// The point of the landscape that the view begins at, as far as the landscape reaches.
    float getStartX() const {
        const CampaignData* latest = Player::getLastUnlockedCampaignData();
        if (!latest || !latest->getCampaign()) return 0;
        const float x = latest->getCampaign()->getPosX() * m_container->getContentSize().width;
        // Campaigns in the first half screen leave the view at the left edge. In a view 1000 wide,
        // 400 gives 0 and 600 gives 600.
        return x < getContentSize().width / 2 ? 0 : x;
    }

    CampaignBackgroundContainer* m_container = nullptr;
};

CampaignMainLayer::CampaignMainLayer(Campaign* campaign) : m_campaign(campaign) {
    setTag(ScreenTag::CampaignMap);
    addMusicFile("city.mp3");
    addUsedImageNames({"bg_3.png", "bg_4.png", "tag_campaign_0.png", "tag_campaign_1.png", "tag_campaign_2.png",
                       "tag_arrow_down.png"});
}

void CampaignMainLayer::onEnterFinished() {
    ValdruneMainLayer::onEnterFinished();
    // The landscape exists only from here on, which is why the two popup hooks below test
    // m_background.
    m_background = ui::add<CampaignBackgroundLayer>({this, 1}, ui::kFull);
    addCloseButton();
    // Comes after the background has been added, since that is what turns the reply into a popup.
    if (m_campaign) queryLevels(*m_campaign);
    Yk::sharedYk()->playMusic("city.mp3");
}

void CampaignMainLayer::addCloseButton() {
    const Rect bounds = ui::fromRight(1, 0.94f, ui::widthOf(this, "button_close.png", 0.12f), 0.12f);
    ui::imageButton({this, -1}, "button_close.png", bounds,
                    [] { Yk::sharedYk()->replaceMainLayer(screens::createCity()); });
}

void CampaignMainLayer::popupLayerEnterEnd() {
    // Hidden only once the popup has fully entered, and shown again as soon as it begins to leave,
    // so the markers stay in view during both movements.
    if (m_background) m_background->hideAllCampaigns();
}

void CampaignMainLayer::popupLayerExitBegin() {
    if (m_background) m_background->showAllCampaigns();
}
