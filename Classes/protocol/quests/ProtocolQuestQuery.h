#pragma once

#include "data/progress/Quest.h"
#include "protocol/Blocks.h"
#include "protocol/quests/QuestBlocks.h"

/// Lists the current quest of each group.
class ProtocolQuestQuery final : public YkProtocolResponse {
public:
    ProtocolQuestQuery() : YkProtocolResponse(MessageId::QuestQuery) {}

    void onDecodeSuccess() override { m_quests = readQuests(getResponseBuffer()); }

    /// The complete ones come first.
    const std::vector<Ref<QuestData>>& getQuestDataArray() const { return m_quests; }

private:
    std::vector<Ref<QuestData>> m_quests;
};
