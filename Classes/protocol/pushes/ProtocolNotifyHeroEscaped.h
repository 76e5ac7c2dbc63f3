/*
 * Decodes the prisoner's nickname and then a notice group, and keeps both for whoever handles the
 * push.
 */
#pragma once

#include "protocol/pushes/GamePush.h"

/// A hero has escaped from the player's prison.
class ProtocolNotifyHeroEscaped final : public GamePush {
public:
    explicit ProtocolNotifyHeroEscaped(YkSocketBuffer* buffer) : GamePush(MessageId::NotifyHeroEscaped, buffer) {}

    void onDecodeSuccess() override {
        YkSocketBuffer* push = getResponseBuffer();
        push->readInto(m_nickname);
        // The nickname comes first in the buffer, so these two reads must keep their order.
        m_notices->decode(push);
    }

    const std::string& getPrisonerNickname() const { return m_nickname; }
    NoticeGroup* getNoticeGroup() const { return m_notices; }

private:
    std::string m_nickname;
    Ref<NoticeGroup> m_notices = makeRef<NoticeGroup>();
};
