/*
 * Lays out the daily rewards five to a row and lets the player claim the one for today. A reward's
 * position in the array is its day, and comparing that day with the player's login count decides
 * how it looks and whether a tap sends a claim. The reply shows the rewards received and refreshes
 * the scene. updateByData redraws both the count and the table from the player's current state.
 */
#include "items/progress/DailyRewardPopupLayer.h"

#include "data/Arithmetic.h"
#include "data/progress/DailyReward.h"
#include "protocol/account/ProtocolClaimDailyReward.h"
#include "shell/Panels.h"
#include "shell/Requests.h"
#include "shell/popups/RewardPopupLayer.h"
#include "shell/widgets/AmountSprite.h"
#include "shell/widgets/RewardSprite.h"

namespace {

constexpr int kColumns = 5;
constexpr float kRowsInView = 3.3f;
constexpr float kRowHeight = 0.21545f;
constexpr const char* kDayImage = "bg_table_item_3.png";

// The state of a reward as worked out by dayOf. It is derived afresh at each drawing and tap, so
// there is no stored copy to keep in step.
enum class Day { Claimed, Claimable, ToCome };

class DailyRewardTableView final : public YkTableViewOf<Reward> {
    static constexpr int kTagDay = 2101000;

    /// A day is as high as its row; the row is a little wider than the days in it.
    static Rect slotOf(const Node* cell, int column) {
        return ui::shapeOf(cell, kDayImage, {(static_cast<float>(column) + 0.5f) / kColumns, 0.5f}, 1);
    }

    // Positions start at 0 and days at 1. With 5 successive logins and a reward available, days 1
    // to 4 are claimed, day 5 is claimable and day 6 is to come. Once today's reward is taken, day
    // 5 counts as claimed too.
    Day dayOf(const Reward* reward) const {
        const int day = indexOf(reward) + 1;
        const int today = ownPlayer()->getSuccessiveLoginTimes();
        if (day > today) return Day::ToCome;
        return day == today && ownPlayer()->getDailyRewardAvailable() ? Day::Claimable : Day::Claimed;
    }

    void initCell(TableViewCell* cell, YkCellItems& items) override {
        for (int column = 0; column < kColumns; ++column)
            items.emplace_back(YkMenuItemImage::create(kDayImage, kDayImage, slotOf(cell, column), cell));
    }

    void updateCellChild(TableViewCell* cell, Reward* reward, int column, const YkCellItems& items) override {
        // The day's contents are rebuilt on every update, so the earlier ones must go first or
        // they would pile up in a reused cell. The menu item from initCell stays and is merely
        // shown or hidden.
        cell->removeChildByTag(kTagDay + column);
        items[column]->setVisible(reward != nullptr);
        if (!reward) return;

        Node* slot = ui::addPassive<YkNode>(cell, slotOf(cell, column));
        slot->setTag(kTagDay + column);
        const Day day = dayOf(reward);
        ui::image(slot, day == Day::Claimable ? "bg_table_item_4.png" : kDayImage);
        RewardSprite::create(reward, true, {0.5f, 0.54f, 0.7f, 0.7f}, getPriority(), slot);
        AmountSprite::create(reward->getDisplayAmount(), true, true, ui::kWhiteDigits, {0.5f, 0.16f, 0.8f, 0.18f}, slot,
                             HAlign::Right);
        // The claimed overlay and tick are added last so that they lie over the reward and its
        // amount.
        if (day != Day::Claimed) return;
        ui::image(slot, "bg_table_item_5.png");
        ui::icon(slot, "tag_tick_with_circle.png", {0.8f, 0.8f}, 0.32f);
    }

    void touchChildCallback(Node*, Reward* reward) override {
        // Taps on claimed days and days to come are ignored.
        if (dayOf(reward) == Day::Claimable) sendRequest<ProtocolClaimDailyReward>(reward);
    }
};

} // namespace

DailyRewardPopupLayer::DailyRewardPopupLayer() {
    setTag(kTag);
    addUsedImageNames({"tag_tick_with_circle.png", kDayImage, "bg_table_item_4.png", "bg_table_item_5.png"});
}

void DailyRewardPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = ui::titledPanel(this, tr("daily_check"), 0.8f);
    m_count = ui::label(this, "", 0.034f, {0.5f, 0.808f, 0.9f * width, 0.055f}, {.color = {198, 179, 94}});

    // Each column gets 1.03 times the width of a day's image at this row height, which leaves a
    // narrow gap between neighbouring days.
    const float tableWidth = kColumns * 1.03f * ui::widthOf(this, kDayImage, kRowHeight);
    m_table = ui::table<DailyRewardTableView>(this, {0.5f, 0.425f, tableWidth, kRowsInView * kRowHeight},
                                              {.rowsInView = kRowsInView, .columns = kColumns});
    m_table->setDataArray(DailyRewardCache::getInstance()->getDailyRewardArray());
    // The label was created empty, so this fills it in. It needs m_count and m_table, and must
    // therefore come after both are set.
    updateByData();
}

bool DailyRewardPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (ValdrunePopupLayer::onReceiveNetResponse(reply)) return true;
    const auto* claim = reply->as<ProtocolClaimDailyReward>();
    if (!claim) return false;

    if (claim->succeeded()) showPopup(RewardPopupLayer::create(claim->getRewardArray()));
    // An "already claimed" answer means the popup showed an outdated state, so it refreshes just
    // like a success.
    if (claim->succeeded() || toastFailure(claim, {{Reason::AlreadyDone, "claimed"}})) refreshScene();
    return true;
}

void DailyRewardPopupLayer::updateByData() {
    ValdrunePopupLayer::updateByData();
    // Today's login counts as a check once its reward is taken: 5 logins with a reward still
    // available give 4, and without one 5. The subtraction is done in 64 bits and then narrowed
    // with saturation for the text.
    const int64_t claimed = int64_t{ownPlayer()->getSuccessiveLoginTimes()} - ownPlayer()->getDailyRewardAvailable();
    m_count->setString(tr("total_check", saturatedInt(claimed)));
    m_table->refreshAllCells();
}
