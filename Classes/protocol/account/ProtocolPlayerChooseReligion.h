/*
 * Sends the chosen religion's id, then takes the player's religion and the list of all religions
 * from the reply.
 */
#pragma once

#include "data/social/ReligionData.h"
#include "protocol/Blocks.h"
#include "protocol/account/Religions.h"

/// Pledges the player to a religion.
class ProtocolPlayerChooseReligion final : public YkProtocolResponse {
public:
    explicit ProtocolPlayerChooseReligion(int religionId)
        : YkProtocolResponse(MessageId::PlayerChooseReligion), m_religionId(religionId) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeInt(m_religionId);
    }
    // The player's religion is set from the reply, not from m_religionId. With religion 3 chosen,
    // a list 1, 2, 3, 4 becomes 3, 1, 2, 4.
    void onDecodeSuccess() override { m_religions = readReligionChoice(getResponseBuffer()); }

    /// The player's own comes first.
    const std::vector<Ref<ReligionData>>& getReligionDataArray() const { return m_religions; }

private:
    int m_religionId;
    std::vector<Ref<ReligionData>> m_religions;
};
