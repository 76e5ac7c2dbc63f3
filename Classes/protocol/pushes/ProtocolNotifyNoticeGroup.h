/*
 * Decodes a payload that is read as a single notice group, and keeps that group.
 */
#pragma once

#include "protocol/pushes/GamePush.h"

/// Some of the player's values have changed.
class ProtocolNotifyNoticeGroup final : public GamePush {
public:
    explicit ProtocolNotifyNoticeGroup(YkSocketBuffer* buffer) : GamePush(MessageId::NotifyNoticeGroup, buffer) {}

    void onDecodeSuccess() override { m_notices->decode(getResponseBuffer()); }

    NoticeGroup* getNoticeGroup() const { return m_notices; }

private:
    // Created with the push, so the getter never returns null.
    Ref<NoticeGroup> m_notices = makeRef<NoticeGroup>();
};
