/*
 * Clears the player's religion on success, then reads a status and the list of religions.
 */
#pragma once

#include "data/social/ReligionData.h"
#include "protocol/Blocks.h"

/// Leaves the player's religion.
class ProtocolPlayerReligionReset final : public YkProtocolResponse {
public:
    ProtocolPlayerReligionReset() : YkProtocolResponse(MessageId::PlayerReligionReset) {}

    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        // The reply carries no religion id, so -1, for none, is set here, before anything is read
        // that could fail.
        ownPlayer()->setReligionId(-1);
        readStatus(reply);
        // With no religion of the player's own to put first, the order stays as received.
        m_religions = readRecords<ReligionData>(reply);
    }
    void onDecodeFailed() override {
        if (failedWith(Reason::NotEnough)) readStatus(getResponseBuffer());
    }

    const std::vector<Ref<ReligionData>>& getReligionDataArray() const { return m_religions; }

private:
    std::vector<Ref<ReligionData>> m_religions;
};
