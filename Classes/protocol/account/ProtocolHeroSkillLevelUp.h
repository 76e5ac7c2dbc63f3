/*
 * Sends a skill id and takes the remaining skill points and the skill's new level from the reply.
 * Two of the failure reasons are used to bring the client's own numbers into line with the
 * server's.
 */
#pragma once

#include "data/hero/Hero.h"
#include "data/hero/HeroSkill.h"
#include "protocol/Blocks.h"

/// Spends a skill point on one of the hero's skills.
class ProtocolHeroSkillLevelUp final : public YkProtocolResponse {
public:
    explicit ProtocolHeroSkillLevelUp(int skillId)
        : YkProtocolResponse(MessageId::HeroSkillLevelUp), m_skillId(skillId) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeInt(m_skillId);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        ownPlayer()->refreshResources();
        readField(reply, ownHero(), &Hero::setSkillPoint);
        const int level = reply->readInt();
        // A reply cut short would give a meaningless level, so the old one stays.
        if (!reply->isBad()) ownHero()->setSkillLevel(m_skillId, level);
    }
    void onDecodeFailed() override {
        if (failedWith(Reason::NotEnough)) ownHero()->setSkillPoint(0);
        // The server says the skill can go no higher, so the local level is raised to the maximum,
        // if the hero has an entry for the skill.
        if (failedWith(Reason::Limit)) {
            HeroSkillData* learned = ownHero()->getHeroSkillData(m_skillId);
            if (learned) learned->setLevel(learned->getHeroSkill()->getLevelMax());
        }
    }

    int getHeroSkillId() const { return m_skillId; }

private:
    int m_skillId;
};
