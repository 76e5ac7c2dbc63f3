#pragma once

#include "protocol/pushes/HeroFatePush.h"

/// The player's hero has escaped from prison.
class ProtocolNotifyHeroBack final : public HeroFatePush {
public:
    explicit ProtocolNotifyHeroBack(YkSocketBuffer* buffer) : HeroFatePush(MessageId::NotifyHeroBack, buffer) {}
};
