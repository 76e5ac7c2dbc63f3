/*
 * Asks for one of two pages by its mode and reads the reply by that same mode. Religions are kept
 * in the message for the screen, while skill points and skills go straight to the hero.
 */
#pragma once

#include "data/hero/Hero.h"
#include "data/social/ReligionData.h"
#include "protocol/Blocks.h"
#include "protocol/WithUserObject.h"
#include "protocol/account/Religions.h"

// The numbers are written into the request, so they must stay as the server knows them.
enum class PlayerStatusMode : int { Religions = 1, HeroSkills = 2 };

/// Reads one page of the player's profile.
class ProtocolQueryPlayerStatus final : public YkProtocolResponse, public WithUserObject {
public:
    explicit ProtocolQueryPlayerStatus(PlayerStatusMode mode)
        : YkProtocolResponse(MessageId::QueryPlayerStatus), m_mode(mode) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeInt(static_cast<int>(m_mode));
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        if (m_mode == PlayerStatusMode::Religions) m_religions = readReligionChoice(reply);
        if (m_mode == PlayerStatusMode::HeroSkills) {
            // The points stand ahead of the skill data in the reply, so the two reads cannot be
            // swapped.
            readField(reply, ownHero(), &Hero::setSkillPoint);
            ownHero()->decodeSkillData(reply);
        }
    }

    PlayerStatusMode getMode() const { return m_mode; }
    /// The player's own comes first.
    const std::vector<Ref<ReligionData>>& getReligionDataArray() const { return m_religions; }

private:
    PlayerStatusMode m_mode;
    // Stays empty when the mode is HeroSkills.
    std::vector<Ref<ReligionData>> m_religions;
};
