#pragma once

#include "data/social/Alliance.h"
#include "protocol/Blocks.h"
#include "protocol/WithUserObject.h"
#include "protocol/alliance/AllianceBlocks.h"

/// Reads the player's alliance with its members or, for a player without one, some alliances to join.
class ProtocolAllianceQueryMember final : public YkProtocolResponse, public WithUserObject {
public:
    ProtocolAllianceQueryMember(Alliance* alliance, bool isSwitching)
        : YkProtocolResponse(MessageId::AllianceQueryMember), m_alliance(alliance), m_isSwitching(isSwitching) {}

    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        m_isMember = reply->readFlag();
        if (m_isMember) {
            reply->storeIfGood(m_alliance, readOwnAlliance(reply, m_alliance));
        } else {
            m_offers = readRecords(reply, &Alliance::decodeList);
        }
    }

    bool getIsMember() const { return m_isMember; }
    /// The record that was given, brought up to date; a new one if none was.
    Alliance* getAlliance() const { return m_alliance; }
    /// Whether an open screen asked, to change its tab. Not sent.
    bool getIsSwitching() const { return m_isSwitching; }
    const std::vector<Ref<Alliance>>& getAllianceArray() const { return m_offers; }

private:
    Ref<Alliance> m_alliance;
    bool m_isSwitching;
    bool m_isMember = false;
    std::vector<Ref<Alliance>> m_offers;
};
