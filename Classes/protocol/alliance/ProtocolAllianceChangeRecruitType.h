/*
 * Sends the recruit type together with the required power and copies both to the alliance on
 * success. The reply has no fields that are read.
 */
#pragma once

#include "data/social/Alliance.h"
#include "protocol/Blocks.h"

/// Sets how players get into the alliance, and the power they need.
class ProtocolAllianceChangeRecruitType final : public YkProtocolResponse {
public:
    ProtocolAllianceChangeRecruitType(Alliance* alliance, RecruitType type, int64_t requirement,
                                      bool isChangeRequirement)
        : YkProtocolResponse(MessageId::AllianceChangeRecruitType), m_alliance(alliance), m_type(type),
          m_requirement(requirement), m_isChangeRequirement(isChangeRequirement) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        // Both values go out whichever was edited. To change just the type while the requirement
        // is 5000, the sender must pass 5000 again, or the requirement changes too.
        request->writeInt(static_cast<int>(m_type));
        request->writeLongLong(m_requirement);
    }
    void onDecodeSuccess() override {
        m_alliance->setRecruitType(m_type);
        m_alliance->setRecruitRequirement(m_requirement);
    }

    /// Whether it was the power that the player edited. Not sent.
    bool getIsChangeRequirement() const { return m_isChangeRequirement; }
    void setIsChangeRequirement(bool isChangeRequirement) { m_isChangeRequirement = isChangeRequirement; }

private:
    Ref<Alliance> m_alliance;
    RecruitType m_type;
    int64_t m_requirement;
    // Affects neither the request nor the handling of the reply; it is kept for whoever receives
    // the message.
    bool m_isChangeRequirement;
};
