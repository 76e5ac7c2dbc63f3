/*
 * Sends no fields of its own; the reply brings the refunded skill points and then a status.
 */
#pragma once

#include "data/hero/Hero.h"
#include "protocol/Blocks.h"

/// Unlearns all of the hero's skills and gives the points back.
class ProtocolHeroSkillReset final : public YkProtocolResponse {
public:
    ProtocolHeroSkillReset() : YkProtocolResponse(MessageId::HeroSkillReset) {}

    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        ownPlayer()->refreshResources();
        readField(reply, ownHero(), &Hero::setSkillPoint);
        // Skills are forgotten only once the points have arrived intact, so a broken reply does
        // not cost the player the local skills.
        if (!reply->isBad()) ownHero()->forgetSkills();
        readStatus(reply);
    }
    void onDecodeFailed() override {
        if (failedWith(Reason::NotEnough)) readStatus(getResponseBuffer());
    }
};
