/*
 * Sends the applicant's id with the decision and refreshes the alliance from the reply. Alliance
 * and applicant must not be null, as both are used unchecked.
 */
#pragma once

#include "data/social/Alliance.h"
#include "protocol/Blocks.h"

/// Accepts or declines an applicant.
class ProtocolAllianceAcceptMember final : public YkProtocolResponse {
public:
    ProtocolAllianceAcceptMember(Alliance* alliance, Player* applicant, bool accept)
        : YkProtocolResponse(MessageId::AllianceAcceptMember), m_alliance(alliance), m_applicant(applicant),
          m_accept(accept) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeLongLong(m_applicant->getID());
        request->writeFlag(m_accept);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        // The header is in the reply only after an acceptance. Reading it after a refusal would
        // consume the status instead.
        if (m_accept) m_alliance->decodeHeader(reply);
        m_alliance->decodeStatus(reply);
    }

    Player* getApplicant() const { return m_applicant; }

private:
    Ref<Alliance> m_alliance;
    Ref<Player> m_applicant;
    bool m_accept;
};
