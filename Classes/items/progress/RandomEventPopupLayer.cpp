/*
 * Shows a random event as a title and a foot around a scrolling middle part. RandomEventContainer
 * lays that part out once from the event's data; each block asks take for its place, so the order
 * of the calls is the order on the screen. The rank button only sends a query, and the ranking
 * opens from onReceiveNetResponse when the reply has come.
 */
#include "items/progress/RandomEventPopupLayer.h"

#include "data/progress/EventData.h"
#include "items/progress/EventRankings.h"
#include "protocol/quests/ProtocolRandomEventRankQuery.h"
#include "shell/Forms.h"
#include "shell/Requests.h"
#include "shell/Rows.h"
#include "shell/widgets/FramedIcon.h"
#include "shell/widgets/RewardLineSprite.h"

namespace {

// The pictures are numbered from 0 to 5. Both the constructor's list of images and the check in
// addDeed depend on this count.
constexpr int kDeedTypeCount = 6;
constexpr size_t kTierCount = 3;

std::string deedImage(int type) {
    return strFormat("bg_event_group_type_%d.png", type);
}

/// The scrolling part, filled from the top down.
class RandomEventContainer final : public YkNode {
public:
    explicit RandomEventContainer(RandomEventData* data) : m_data(data) {}

    bool init() override {
        for (const int type : m_data->getTypeArray()) addDeed(type);
        // The shortest of the three wins, which keeps the indexing in addTier within range: 3
        // scores with 2 reward lists give 2 tiers.
        const size_t tiers = std::min({kTierCount, m_data->getScores().size(), m_data->getRewardListArray().size()});
        for (size_t tier = 0; tier < tiers; ++tier) addTier(tier);
        // Comes last, since m_top is final only when the last block has been placed.
        rows::growDownTo(this, m_top);
        return true;
    }

private:
    static constexpr float kFontSize = 0.055f;
    static constexpr float kPictureHeight = 0.25f;
    static constexpr float kGap = 0.02f;

    /// The centre of the next block of that height.
    float take(float height) {
        // The gap goes below the block. From 0.855, a height of 0.25 moves m_top to 0.585 and
        // returns 0.73, so the block spans 0.605 to 0.855 and the next one starts 0.02 lower.
        m_top -= height + kGap;
        return m_top + kGap + height / 2;
    }

    void addDeed(int type) {
        const std::string text = StringResCache::getText(strFormat("event_group_type_desc_%d", type));
        const float pictureWidth = ui::widthOf(this, FramedIcon::kPlainFrame, kPictureHeight);
        const float textWidth = 1 - pictureWidth - 0.03f;
        // A long text makes the block higher than the picture. Both are centred on the same y, so
        // the picture then sits halfway down the text.
        const float height = std::max(kPictureHeight, Utils::getTextHeight(text, kFontSize, textWidth, this));
        const float y = take(height);
        // A type outside the range keeps its text but gets an empty picture name.
        const bool isKnown = type >= 0 && type < kDeedTypeCount;
        FramedIcon::create(isKnown ? deedImage(type) : "", ui::fromLeft(0, y, pictureWidth, kPictureHeight), this);
        ui::label(this, text, kFontSize, ui::fromRight(1, y, textWidth, height), {.align = HAlign::Left});
    }

    void addTier(size_t tier) {
        const Rect bar(0.5f, take(0.09f), 1, 0.09f);
        ui::image(this, "bg_text_11.png", bar);
        // Tiers are indexed from 0 and shown from 1.
        ui::label(this, tr("event_reward", static_cast<int>(tier) + 1), kFontSize, bar);

        const int64_t target = m_data->getScores()[tier];
        // Meeting the target exactly is enough. With a target of 500, a progress of 500 shows the
        // tier as complete in gold, and 499 shows the target in white.
        const bool isReached = m_data->getProgress() >= target;
        const std::string status = isReached ? tr("complete") : formatText("%lld %s", target, tr("score"));
        // The status is repeated beside each reward of the tier; an empty list leaves just the
        // bar.
        for (Reward* reward : m_data->getRewardListArray()[tier])
            addReward(reward, status, isReached ? ui::kGold : colors::kWhite);
    }

    void addReward(Reward* reward, const std::string& status, Color color) {
        constexpr float kHeight = 0.125f;
        const float y = take(kHeight);
        auto* line = RewardLineSprite::create(ui::fromLeft(0.02f, y, 0.66f, kHeight), getPriority(), this);
        line->setShowName(true);
        line->setTextColor(color);
        line->setRewardArray({reward});
        ui::label(this, status, 0.05f, ui::fromRight(0.98f, y, 0.3f, kHeight),
                  {.color = color, .align = HAlign::Right});
    }

    Ref<RandomEventData> m_data;
    /// Where the next block begins; the first at 0.855.
    float m_top = 0.855f;
};

} // namespace

RandomEventPopupLayer::RandomEventPopupLayer(RandomEventData* data) : m_data(data) {
    for (int type = 0; type < kDeedTypeCount; ++type) addUsedImageName(deedImage(type));
}

void RandomEventPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = ui::plainPanel(this, 0.75f, 0.9f);
    ui::titleBand(this, m_data->getEvent()->getName());

    const Rect page(0.5f, 0.51f, 0.9f * width, 0.62f);
    Node* content = ui::addPassive<RandomEventContainer>(this, page, m_data);
    // Built under the popup to get its size from the page, then detached before the scroll view
    // takes it as its content.
    content->removeFromParent();
    ui::scrollView(this, page, content);

    constexpr float kFootY = 0.125f;
    // Lines the button's left edge up with the page's. With a page 0.6 wide and a button 0.2 wide,
    // the centre is 0.5 - 0.3 + 0.1 = 0.3.
    const float buttonX = 0.5f - page.width / 2 + ui::widthOf(this, "bg_button_3.png", 0.085f) / 2;
    ui::whiteButton(this, "bg_button_3.png", tr("rank"), {buttonX, kFootY}, 0.085f, [this] { rankTouchCallback(); });
    ui::label(this, ui::captioned("current_score", m_data->getProgress()), 0.038f,
              ui::fromRight(0.5f + page.width / 2, kFootY, page.width / 2, 0.085f), {.align = HAlign::Right});
}

void RandomEventPopupLayer::rankTouchCallback() {
    sendRequest<ProtocolRandomEventRankQuery>(m_data->getEvent());
}

bool RandomEventPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (ValdrunePopupLayer::onReceiveNetResponse(reply)) return true;
    const auto* ranking = reply->as<ProtocolRandomEventRankQuery>();
    if (!ranking) return false;
    // A failed query is used up here, and this popup stays as it is.
    if (!ranking->succeeded()) return true;
    refreshScene();
    showNextPopupLayer(RankEventRankListPopupLayer::create(ranking->getEvent(), ranking->getRankArray()),
                       PopupMode::StepAside);
    return true;
}
