/*
 * Lists events with their pictures, rewards and progress, and offers ways to claim, open or rank
 * them. Tapping a row can claim a gold card, while the buttons lead to the shop, a help page, the
 * details of a random event or the global ranking. Requests leave from the table, but their
 * replies come to the popup, which opens the next popup or replaces the list. The rows read their
 * state from shared EventData objects each time they are drawn.
 */
#include "items/progress/EventListPopupLayer.h"

#include "items/progress/EventRankings.h"
#include "items/progress/RandomEventPopupLayer.h"
#include "protocol/quests/ProtocolEventReward.h"
#include "protocol/quests/ProtocolGlobalEventRankQuery.h"
#include "protocol/quests/ProtocolRandomEventQuery.h"
#include "shell/Requests.h"
#include "shell/Rows.h"
#include "shell/Screens.h"
#include "shell/help/HelpPopupLayer.h"
#include "shell/popups/RewardPopupLayer.h"
#include "shell/widgets/FramedIcon.h"
#include "shell/widgets/RewardLineSprite.h"

namespace {

// A global event has a ranking when its parameter is exactly 1; this decides whether the rank
// button is shown.
bool hasRanking(const Event& event) {
    return event.getType() == EventType::Global && event.getParam() == 1;
}

class EventTableView final : public YkTableViewOf<EventData> {
public:
    explicit EventTableView(YkPopupLayer* popup) : m_popup(popup) {}

private:
    // The entries without a value count on from kTagProgress, so kTagName is 6701023 and kTagRank
    // 6701027. They must stay distinct within a cell, since updateCellSelf finds the parts by tag.
    enum : int {
        kTagPicture = 6301021,
        kTagPlainPaper = 6701001,
        kTagBrightPaper = 6701010,
        kTagProgress = 6701022,
        kTagName,
        kTagRewards,
        kTagClaimMark,
        kTagGoTo,
        kTagRank,
    };
    static constexpr float kPictureHeight = 0.9f;

    // Creates every part a row might need, both papers included. updateCellSelf then shows those
    // that fit the event, so a cell can serve different events in turn.
    void initCell(TableViewCell* cell, YkCellItems&) override {
        rows::addPaper(cell, rows::kPaper, 0.98f)->setTag(kTagPlainPaper);
        rows::addPaper(cell, rows::kBrightPaperSkin, 0.98f)->setTag(kTagBrightPaper);
        rows::addPicture(cell, kPictureHeight)->setTag(kTagPicture);

        const float left = rows::textLeft(cell, kPictureHeight);
        // The text column runs from the picture's edge to 0.78 of the row, leaving the right side
        // to the buttons and the claim mark.
        const float width = 0.78f - left;
        ui::label(cell, "", 0.2f, ui::fromLeft(left, 0.77f, width, 0.3f), {.color = ui::kBrown, .align = HAlign::Left})
            ->setTag(kTagName);
        ui::label(cell, "", 0.17f, ui::fromLeft(left, 0.52f, width, 0.25f), {.color = ui::kMoss, .align = HAlign::Left})
            ->setTag(kTagProgress);
        RewardLineSprite::create(ui::fromLeft(left, 0.25f, width, 0.38f), getPriority(), cell)->setTag(kTagRewards);

        ui::icon(cell, "text_claim_reward.png", {0.875f, 0.5f}, 0.58f)->setTag(kTagClaimMark);
        rows::addButton(this, cell, tr("rank"), 0.71f, 0.4f, [] { rankTouchCallback(); })->setTag(kTagRank);
        // The button is made before its event is known, so the callback reads the event from the
        // button's user object, which updateCellSelf sets at each update.
        rows::addButton(this, cell, tr("go_to"), 0.29f, 0.4f, [this](MenuItem* button) {
            gotoTouchCallback(static_cast<EventData*>(button->getUserObject()));
        })->setTag(kTagGoTo);
    }

    void updateCellSelf(TableViewCell* cell, EventData* data) override {
        const Event& event = *data->getEvent();
        // There are three cases. An event that can be completed is claimable when its reward is
        // available and under way when not; an event that cannot be completed is neither. Under
        // way means plain paper with progress text, and the other two get bright paper. The claim
        // mark takes the place of the go-to button for claimable events.
        const bool isClaimable = event.canComplete() && data->getIsRewardAvailable();
        const bool isUnderWay = event.canComplete() && !isClaimable;
        const auto show = [cell](int tag, bool isShown) { cell->getChildByTag(tag)->setVisible(isShown); };
        show(kTagPlainPaper, isUnderWay);
        show(kTagBrightPaper, !isUnderWay);
        show(kTagProgress, isUnderWay);
        show(kTagClaimMark, isClaimable);
        show(kTagGoTo, !isClaimable);
        show(kTagRank, hasRanking(event));
        show(kTagRewards, !event.getRewardArray().empty());

        rows::childOf<FramedIcon>(cell, kTagPicture)->setImage(event.getImageName());
        rows::childOf<YkLabelTTF>(cell, kTagName)->setString(event.getName());
        rows::childOf<YkLabelTTF>(cell, kTagProgress)->setString(data->getProgressText());
        rows::childOf<RewardLineSprite>(cell, kTagRewards)->setRewardArray(event.getRewardArray());
        // Must be renewed with the row's other contents, or the button would act on the event the
        // cell showed before.
        rows::childOf<ButtonLabelTTF>(cell, kTagGoTo)->getMenuItem()->setUserObject(data);
    }

    void touchChildCallback(Node*, EventData* data) override {
        const Event& event = *data->getEvent();
        // A gold card asks for its reward even while it is under way; the server's NotEnough
        // answer is then dealt with in handleClaim. Taps on rows of other types do nothing.
        if (event.getType() == EventType::GoldCard) sendRequest<ProtocolEventReward>(event.getId());
    }

    void gotoTouchCallback(EventData* data) {
        const Event& event = *data->getEvent();
        // The order matters: gold cards go to the shop and random events fetch their details
        // before the general case is tried. That last case opens a help page and needs both a
        // known type and a file name; otherwise the button has no effect.
        if (event.getType() == EventType::GoldCard) {
            openShop(ShopGroupType::Gold, ShopMode::Buy);
        } else if (event.isRandom()) {
            sendRequest<ProtocolRandomEventQuery>(data);
        } else if (event.getType() != EventType::Unknown && !event.getFileName().empty()) {
            m_popup->showNextPopupLayer(HelpPopupLayer::create(event.getFileName()), PopupMode::StepAside);
        }
    }

    static void rankTouchCallback() { sendRequest<ProtocolGlobalEventRankQuery>(); }

    YkPopupLayer* m_popup;
};

} // namespace

EventListPopupLayer* EventListPopupLayer::create(const std::vector<Ref<EventData>>& events) {
    return makeTemporary<EventListPopupLayer>(events);
}

EventListPopupLayer::EventListPopupLayer(std::vector<Ref<EventData>> events) : m_events(std::move(events)) {
    setTag(kTag);
    // Images are declared for the whole event cache and not just for the given list, because a
    // claim can bring in a new list later.
    for (const Event* event : EventCache::getInstance()->getEventArray()) addUsedImageName(event->getImageName());
    addUsedImageNames({"text_claim_reward.png", "bg_event_notice.png"});
}

void EventListPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = ui::titledPanel(this, tr("event"), 0.7f);
    m_table = ui::table<EventTableView>(this, rows::tableBounds(width), {.rowsInView = 4}, this);
    showEvents(m_events);
}

// The list comes by value, so initAsSubLayer can pass m_events itself: the copy is made before the
// member is overwritten.
void EventListPopupLayer::showEvents(std::vector<Ref<EventData>> events) {
    m_events = std::move(events);
    // Entries whose event is missing are dropped before the table sees them, since the rows and
    // callbacks dereference getEvent() without a check.
    std::erase_if(m_events, [](const EventData* data) { return !data->getEvent(); });
    m_table->setDataArray(m_events);
}

bool EventListPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (ValdrunePopupLayer::onReceiveNetResponse(reply)) return true;
    if (const auto* claim = reply->as<ProtocolEventReward>()) {
        handleClaim(*claim);
    } else if (const auto* detail = reply->as<ProtocolRandomEventQuery>()) {
        if (detail->succeeded())
            showNextPopupLayer(RandomEventPopupLayer::create(detail->getRandomEventData()), PopupMode::StepAside);
        // A missing event redraws the rows but keeps the entry in the list, as this reply brings
        // no new list.
        if (toastFailure(reply, {{Reason::NotFound, "event_not_exist"}})) updateByData();
    } else if (const auto* ranking = reply->as<ProtocolGlobalEventRankQuery>()) {
        if (ranking->succeeded())
            showNextPopupLayer(GlobalEventRankListPopupLayer::create(ranking->getRankArray()), PopupMode::StepAside);
    } else {
        return false;
    }
    return true;
}

// A NotEnough failure toasts and redraws the rows, and every failure ends there. On success the
// reply's own event list replaces the old one before the rewards received are shown on top.
void EventListPopupLayer::handleClaim(const ProtocolEventReward& claim) {
    if (toastFailure(&claim, {{Reason::NotEnough, "event_reward_not_available"}})) updateByData();
    if (!claim.succeeded()) return;
    refreshScene();
    showEvents(claim.getEventDataArray());
    showPopup(RewardPopupLayer::create(claim.getRewardArray()));
}

void EventListPopupLayer::updateByData() {
    ValdrunePopupLayer::updateByData();
    m_table->refreshAllCells();
}

// Redraws the rows periodically as well, so that progress and claim marks follow the EventData
// while the popup stays open.
void EventListPopupLayer::updateByDataPeriod() {
    ValdrunePopupLayer::updateByDataPeriod();
    m_table->refreshAllCells();
}
