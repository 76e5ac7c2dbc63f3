/*
 * Sends a member's id and new title, and on success replays the change on the local alliance
 * without reading anything from the reply.
 */
#pragma once

#include "data/social/Alliance.h"
#include "protocol/Blocks.h"

// These numbers go to the server as they stand, so they must not change.
enum class AllianceTitle : int { Member = 0, Leader = 1, Chancellor = 2 };

/// Promotes or demotes a member, or hands over the leadership.
class ProtocolAllianceChangeTitle final : public YkProtocolResponse {
public:
    ProtocolAllianceChangeTitle(Alliance* alliance, Player* member, AllianceTitle title)
        : YkProtocolResponse(MessageId::AllianceChangeTitle), m_alliance(alliance), m_member(member), m_title(title) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeLongLong(m_member->getID());
        request->writeInt(static_cast<int>(m_title));
    }
    void onDecodeSuccess() override {
        switch (m_title) {
        case AllianceTitle::Member: dismiss(m_member); break;
        case AllianceTitle::Chancellor: appoint(m_member); break;
        case AllianceTitle::Leader:
            // A handover also puts the new leader in the chancellor array, so the old one is taken
            // out first, while getLeader still finds them.
            if (const Player* leader = m_alliance->getLeader()) dismiss(leader);
            m_alliance->setLeader(m_member);
            appoint(m_member);
            break;
        }
    }

private:
    void dismiss(const Player* member) {
        // Matches by id, so another Player object for the same member goes too; an absent member
        // changes nothing.
        std::erase_if(m_alliance->getChancellorArray(),
                      [id = member->getID()](const Player* held) { return held->getID() == id; });
    }
    void appoint(Player* member) {
        // Removing first keeps a member who already holds an entry from being listed twice.
        dismiss(member);
        m_alliance->getChancellorArray().emplace_back(member);
    }

    Ref<Alliance> m_alliance;
    Ref<Player> m_member;
    AllianceTitle m_title;
};
