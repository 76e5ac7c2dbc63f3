/*
 * Sends the player's id and the title's id, and on success enters the player in the title data
 * passed in, so that whoever shares that object sees the new holder.
 */
#pragma once

#include "data/worldmap/Wonder.h"
#include "protocol/Blocks.h"

/// Has the king grant a title.
class ProtocolAssignWonderTitle final : public YkProtocolResponse {
public:
    ProtocolAssignWonderTitle(WonderTitleData* title, Player* target)
        : YkProtocolResponse(MessageId::AssignWonderTitle), m_title(title), m_target(target) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeLongLong(m_target->getID());
        request->writeInt(idOf(m_title->getWonderTitle()));
    }
    // Uses the target kept from the request; nothing is read from the reply.
    void onDecodeSuccess() override { m_title->setPlayer(m_target); }

    WonderTitleData* getWonderTitleData() const { return m_title; }
    Player* getTargetPlayer() const { return m_target; }

private:
    Ref<WonderTitleData> m_title;
    Ref<Player> m_target;
};
