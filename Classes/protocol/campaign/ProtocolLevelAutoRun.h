/*
 * Sends a level id and receives a finished run in return. The reply updates the item, the level's
 * run count and the player, and its last part becomes the current run through `readAutoRun`.
 */
#pragma once

#include "data/campaign/CampaignCache.h"
#include "data/campaign/CampaignData.h"
#include "data/campaign/LevelCombatData.h"
#include "protocol/Blocks.h"
#include "protocol/campaign/RunResultRequest.h"

/// Spends a ticket to finish a level without playing it.
class ProtocolLevelAutoRun final : public RunResultRequest {
public:
    explicit ProtocolLevelAutoRun(LevelData* level) : RunResultRequest(MessageId::LevelAutoRun), m_level(level) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeInt(idOf(m_level->getLevel()));
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        readItemStatus(reply);
        readField(reply, m_level, &LevelData::setClearTimes);
        readStatus(reply);
        readExpGain(reply);
        applyNotices(reply);
        readAutoRun(reply, m_level->getLevel(), CombatMode::Campaign);
    }
    // Replaces the handler of `RunResultRequest`, so `Reason::AlreadyDone` ends in the default
    // case here and reads nothing.
    void onDecodeFailed() override {
        YkSocketBuffer* reply = getResponseBuffer();
        switch (getFailedReason()) {
        case Reason::NotEnough: readStatus(reply); break;
        case Reason::WrongState: readItemStatus(reply); break;
        case Reason::NotAllowed:
            // The server sends no count with this refusal, so the local one is set to the maximum.
            m_level->setClearTimes(m_level->getLevel()->getClearTimesMax());
            readStatus(reply);
            readItemStatus(reply);
            break;
        default: return;
        }
        // Ends each of the three replies above, after their own blocks.
        readHeroProgress(reply);
    }

    LevelData* getLevelData() const { return m_level; }

private:
    Ref<LevelData> m_level;
};
