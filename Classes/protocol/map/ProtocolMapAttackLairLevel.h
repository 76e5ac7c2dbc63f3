#pragma once

#include "data/campaign/CampaignCache.h"
#include "data/campaign/LevelCombatData.h"
#include "data/worldmap/TroopArmy.h"
#include "protocol/Blocks.h"

/// Starts the fight of an army that has reached a lair. The reply becomes the current run.
class ProtocolMapAttackLairLevel final : public YkProtocolResponse {
public:
    ProtocolMapAttackLairLevel(Object* userObject, TroopArmy* army)
        : YkProtocolResponse(MessageId::MapAttackLairLevel), m_userObject(userObject), m_army(army) {}

    void encode() override {
        YkProtocol::encode();
        m_army->encode(getRequestBuffer());
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        Level* level = CampaignCache::getInstance()->getLevel(reply->readInt());
        if (!level) return reply->markBad();

        const auto run = makeRef<LevelCombatData>(level, CombatMode::Lair);
        run->decode(reply);
        run->setUserObject(m_userObject);
        run->setTroopArmy(m_army);
        readStatus(reply);
        if (!reply->isBad()) LevelCombatData::reset(run);
    }
    void onDecodeFailed() override {
        if (failedWith(Reason::NotEnough)) readStatus(getResponseBuffer());
    }

    /// Where the combat screen goes back to: the lair's `WorldMapCoord`, or null.
    Object* getUserObject() const { return m_userObject; }
    TroopArmy* getTroopArmy() const { return m_army; }

private:
    Ref<Object> m_userObject;
    Ref<TroopArmy> m_army;
};
