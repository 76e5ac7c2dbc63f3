/*
 * Lists quests in a table whose rows are built by initCell and filled for a quest by
 * updateCellSelf. A tap on a row sends a completion request, and onReceiveNetResponse may replace
 * the whole list with the quests in the reply. The button in a row calls showQuestGotoLayer
 * instead, and the answer to the invitation question that this can ask comes back through
 * onMessageLayerResult.
 */
#include "items/progress/QuestListPopupLayer.h"

#include "data/city/BuildingId.h"
#include "data/progress/Quest.h"
#include "protocol/quests/ProtocolQuestComplete.h"
#include "shell/GameShell.h"
#include "shell/Requests.h"
#include "shell/Rows.h"
#include "shell/widgets/FramedIcon.h"
#include "shell/widgets/RewardLineSprite.h"

namespace {

/// Up to this stronghold level the list reminds of the main quest.
constexpr int kLastBeginnerLevel = 9;

} // namespace

class QuestTableView final : public YkTableViewOf<QuestData> {
    // initCell sets these tags and updateCellSelf finds the nodes by them. The entries without a
    // number count on from kTagPicture, so kTagProgress is 6301022 and kTagGoTo is 6301026.
    enum : int {
        kTagOpenPaper = 6301001,
        kTagCompletePaper = 6301010,
        kTagPicture = 6301021,
        kTagProgress,
        kTagDescription,
        kTagRewards,
        kTagClaimMark,
        kTagGoTo,
    };
    static constexpr float kPictureHeight = 0.9f;

    // Builds the nodes for both states, open and complete, on top of each other. updateCellSelf
    // then shows one set or the other.
    void initCell(TableViewCell* cell, YkCellItems&) override {
        rows::addPaper(cell, rows::kPaper, 0.98f)->setTag(kTagOpenPaper);
        rows::addPaper(cell, rows::kBrightPaperSkin, 0.98f)->setTag(kTagCompletePaper);
        rows::addPicture(cell, kPictureHeight)->setTag(kTagPicture);

        const float left = rows::textLeft(cell, kPictureHeight);
        // Description and rewards end at 0.77 of the row, which leaves the right side to the
        // progress and the claim mark.
        const float width = 0.77f - left;
        ui::label(cell, "", 0.19f, ui::fromLeft(left, 0.72f, width, 0.42f),
                  {.color = ui::kBrown, .align = HAlign::Left})
            ->setTag(kTagDescription);
        RewardLineSprite::create(ui::fromLeft(left, 0.3f, width, 0.42f), getPriority(), cell)->setTag(kTagRewards);

        ui::label(cell, "", 0.17f, {0.88f, 0.75f, 0.19f, 0.28f}, {.color = ui::kBrown})->setTag(kTagProgress);
        ui::icon(cell, "text_claim_reward.png", {0.875f, 0.5f}, 0.58f)->setTag(kTagClaimMark);
        rows::addButton(this, cell, tr("go_to"), 0.35f, 0.42f, [this](MenuItem* button) {
            // The quest is read from the button at the time of the tap, since the cell does not
            // know its quest when it is built. A parent that is no popup gives null, which
            // showQuestGotoLayer accepts.
            QuestListPopupLayer::showQuestGotoLayer(static_cast<QuestData*>(button->getUserObject()),
                                                    dynamic_cast<ValdrunePopupLayer*>(getParent()));
        })->setTag(kTagGoTo);
    }

    void updateCellSelf(TableViewCell* cell, QuestData* data) override {
        for (const int tag : {kTagOpenPaper, kTagProgress, kTagGoTo})
            cell->getChildByTag(tag)->setVisible(!data->getIsComplete());
        for (const int tag : {kTagCompletePaper, kTagClaimMark})
            cell->getChildByTag(tag)->setVisible(data->getIsComplete());

        // Needs a quest that the table knows; showQuests has removed the entries without one.
        const Quest& quest = *data->getQuest();
        const QuestGroup* group = quest.getQuestGroup();
        rows::childOf<FramedIcon>(cell, kTagPicture)->setImage(group ? group->getImageName() : "");
        rows::childOf<YkLabelTTF>(cell, kTagDescription)->setString(quest.getDescription());
        rows::childOf<RewardLineSprite>(cell, kTagRewards)->setRewardArray(quest.getRewardArray());
        rows::childOf<YkLabelTTF>(cell, kTagProgress)
            ->setString(formatText("%lld/%lld", data->getProgress(), quest.getProgressMax()));
        // Renewed on each fill, or the button would lead to the quest that the cell showed before.
        rows::childOf<ButtonLabelTTF>(cell, kTagGoTo)->getMenuItem()->setUserObject(data);
    }

    /// The server refuses an unfinished quest, and the scene answers that with the go-to.
    void touchChildCallback(Node*, QuestData* data) override { sendRequest<ProtocolQuestComplete>(data, true); }
};

QuestListPopupLayer* QuestListPopupLayer::create(const std::vector<Ref<QuestData>>& quests) {
    return makeTemporary<QuestListPopupLayer>(quests);
}

QuestListPopupLayer::QuestListPopupLayer(std::vector<Ref<QuestData>> quests) : m_quests(std::move(quests)) {
    setTag(kTag);
    // Covers the groups that are not in m_quests too, as a later reply can bring other quests.
    for (const QuestGroup* group : QuestGroupCache::getInstance()->getQuestGroupArray())
        addUsedImageName(group->getImageName());
    addUsedImageName("text_claim_reward.png");
}

void QuestListPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = ui::titledPanel(this, tr("quest"), 0.7f);
    m_table = ui::table<QuestTableView>(this, rows::tableBounds(width), {.rowsInView = 4});
    // The table must exist by now. The argument is a copy of m_quests, so moving it back into the
    // member loses nothing.
    showQuests(m_quests);
    // Level 9 still gets the notice, level 10 no longer does.
    if (ownPlayer()->getBuildingLevel(BuildingId::Stronghold) <= kLastBeginnerLevel)
        showNotice(tr("recommend_main_quest"));
}

void QuestListPopupLayer::showQuests(std::vector<Ref<QuestData>> quests) {
    m_quests = std::move(quests);
    // Has to happen before the table gets the list, because the cells dereference getQuest.
    std::erase_if(m_quests, [](const QuestData* data) { return !data->getQuest(); });
    m_table->setDataArray(m_quests);
}

bool QuestListPopupLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    if (ValdrunePopupLayer::onMessageLayerResult(button, tag, userObject)) return true;
    // From here on the question is ours and counts as handled, whichever button was pressed.
    if (tag != kTagInviteQuestion) return false;
    if (button == kButtonOk) GameShell::inviteFriend();
    return true;
}

/// The reward, and the go-to after a refusal, are left to the scene.
bool QuestListPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (ValdrunePopupLayer::onReceiveNetResponse(reply)) return true;
    const auto* claim = reply->as<ProtocolQuestComplete>();
    if (claim && claim->succeeded() && claim->getFetchNewQuest()) showQuests(claim->getQuestDataArray());
    return false;
}

void QuestListPopupLayer::updateByData() {
    ValdrunePopupLayer::updateByData();
    m_table->refreshAllCells();
}
