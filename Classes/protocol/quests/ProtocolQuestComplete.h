/*
 * Claims a quest by the type of its group, not by a quest id, and tells the server whether the
 * quest list is wanted as well. Success brings rewards, notices and the quest state; the failure
 * NotEnough brings the quest state alone.
 */
#pragma once

#include "data/progress/Quest.h"
#include "protocol/Blocks.h"
#include "protocol/quests/QuestBlocks.h"

/// Claims the reward of a finished quest.
class ProtocolQuestComplete final : public YkProtocolResponse {
public:
    ProtocolQuestComplete(QuestData* quest, bool fetchNewQuest)
        : YkProtocolResponse(MessageId::QuestComplete), m_quest(quest), m_fetchNewQuest(fetchNewQuest) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        // An entry without a quest, or a quest without a group, is sent as Unknown.
        const QuestGroup* group = m_quest->getQuest() ? m_quest->getQuest()->getQuestGroup() : nullptr;
        request->writeInt(static_cast<int>(group ? group->getType() : QuestGroupType::Unknown));
        request->writeFlag(m_fetchNewQuest);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        m_rewards = Reward::createListFromBuffer(reply);
        applyNotices(reply);
        readQuestState(reply);
    }
    void onDecodeFailed() override {
        if (failedWith(Reason::NotEnough)) readQuestState(getResponseBuffer());
    }

    QuestData* getQuestData() const { return m_quest; }
    /// Whether the reply brings the quest list.
    bool getFetchNewQuest() const { return m_fetchNewQuest; }
    const std::vector<Ref<Reward>>& getRewardArray() const { return m_rewards; }
    /// The complete ones come first.
    const std::vector<Ref<QuestData>>& getQuestDataArray() const { return m_quests; }

private:
    void readQuestState(YkSocketBuffer* reply) {
        ownPlayer()->decodeQuestStatus(reply);
        // The flag that was sent also decides whether a list is read, so the request and the
        // decoding must agree on it. Without it m_quests stays empty.
        if (m_fetchNewQuest) m_quests = readQuests(reply);
    }

    Ref<QuestData> m_quest;
    bool m_fetchNewQuest;
    std::vector<Ref<Reward>> m_rewards;
    std::vector<Ref<QuestData>> m_quests;
};
