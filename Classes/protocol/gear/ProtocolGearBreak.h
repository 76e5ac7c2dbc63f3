/*
 * Breaks up one piece on the server and then drops it from the player's local gear. Success and
 * `Reason::AlreadyDone` both end in `removeGear`, provided that the reply was read without error.
 * Success also brings notices and rewards, which the getters hand on.
 */
#pragma once

#include "protocol/Blocks.h"

/// Breaks a piece of gear up for its essence.
class ProtocolGearBreak final : public YkProtocolResponse {
public:
    explicit ProtocolGearBreak(int gearDataId) : YkProtocolResponse(MessageId::GearBreak), m_gearDataId(gearDataId) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeInt(m_gearDataId);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        // The notices come before the rewards in this reply; swapping the two reads would garble
        // both.
        m_notices = applyNotices(reply);
        m_rewards = Reward::createListFromBuffer(reply);
        if (!reply->isBad()) removeGear();
    }
    void onDecodeFailed() override {
        YkSocketBuffer* reply = getResponseBuffer();
        if (failedWith(Reason::AlreadyDone)) {
            // There are no rewards in this case, just two statuses to read before the local piece
            // goes.
            readStatuses(reply, 2);
            if (!reply->isBad()) removeGear();
        }
    }

    int getGearDataId() const { return m_gearDataId; }
    const std::vector<Ref<Reward>>& getRewardArray() const { return m_rewards; }
    NoticeGroup* getNoticeGroup() const { return m_notices; }

private:
    void removeGear() const {
        ownPlayer()->removeGearData(m_gearDataId);
        ownPlayer()->sortGearData();
    }

    int m_gearDataId;
    std::vector<Ref<Reward>> m_rewards;
    Ref<NoticeGroup> m_notices;
};
