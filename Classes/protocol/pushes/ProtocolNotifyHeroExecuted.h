/*
 * Adds a notice group to what HeroFatePush handles, and reads it in the readDetails hook.
 */
#pragma once

#include "protocol/pushes/HeroFatePush.h"

/// The player's hero has been executed, and is back.
class ProtocolNotifyHeroExecuted final : public HeroFatePush {
public:
    explicit ProtocolNotifyHeroExecuted(YkSocketBuffer* buffer) : HeroFatePush(MessageId::NotifyHeroExecuted, buffer) {}

    NoticeGroup* getNoticeGroup() const { return m_notices; }

private:
    void readDetails(YkSocketBuffer* push) override { m_notices->decode(push); }

    // Exists from construction, so the getter is not null before decoding.
    Ref<NoticeGroup> m_notices = makeRef<NoticeGroup>();
};
