/*
 * Sends a level id and the chosen troops, and turns the reply into a new `LevelCombatData`. That
 * run replaces the current one as the last step, and is the one that `RunResultRequest` later
 * reports.
 */
#pragma once

#include "data/campaign/CampaignCache.h"
#include "data/campaign/CampaignData.h"
#include "data/campaign/LevelCombatData.h"
#include "data/troops/TroopData.h"
#include "data/troops/TroopParam.h"
#include "protocol/Blocks.h"

/// Starts a run of a campaign level. The reply becomes the current run.
class ProtocolLevelAttack final : public YkProtocolResponse {
public:
    ProtocolLevelAttack(LevelData* level, std::vector<Ref<TroopParam>> troops)
        : YkProtocolResponse(MessageId::LevelAttack), m_level(level), m_troops(std::move(troops)) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeInt(idOf(m_level->getLevel()));
        writeTroops(request, m_troops);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        readStatus(reply);
        // Decoding goes into a separate object, so a reply that was cut short leaves the previous
        // current run in place.
        const auto run = makeRef<LevelCombatData>(m_level->getLevel(), CombatMode::Campaign);
        run->decode(reply);
        if (reply->isBad()) return;
        run->setUserObject(m_level->getLevel()->getCampaign());
        LevelCombatData::reset(run);
    }
    void onDecodeFailed() override {
        YkSocketBuffer* reply = getResponseBuffer();
        // The level's runs are used up, so the local count is raised to the maximum: with a
        // maximum of 3 it becomes 3, whatever it was.
        if (failedWith(Reason::NotAllowed)) m_level->setClearTimes(m_level->getLevel()->getClearTimesMax());
        if (failedWith(Reason::NotAllowed) || failedWith(Reason::NotEnough)) readStatus(reply);
        // The other paths do not set `m_shortTroop`.
        if (failedWith(Reason::NotFound)) m_shortTroop = readShortTroop(reply);
    }

    LevelData* getLevelData() const { return m_level; }
    /// After `Reason::NotFound`, the troop of which there are too few.
    TroopData* getTroopData() const { return m_shortTroop; }

private:
    Ref<LevelData> m_level;
    std::vector<Ref<TroopParam>> m_troops;
    Ref<TroopData> m_shortTroop;
};
