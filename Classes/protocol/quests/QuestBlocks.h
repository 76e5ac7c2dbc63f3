#pragma once
/// The block that the quest messages share.

#include "data/progress/Quest.h"
#include "protocol/Blocks.h"

#include <algorithm>

/// The complete quests first, otherwise in the order received.
inline std::vector<Ref<QuestData>> readQuests(YkSocketBuffer* reply) {
    auto quests = readRecords<QuestData>(reply);
    std::ranges::stable_partition(quests, [](const QuestData* quest) { return quest->getIsComplete(); });
    return quests;
}
