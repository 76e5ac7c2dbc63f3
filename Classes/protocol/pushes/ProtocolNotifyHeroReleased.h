#pragma once

#include "protocol/pushes/HeroFatePush.h"

/// The player's hero has been let go.
class ProtocolNotifyHeroReleased final : public HeroFatePush {
public:
    explicit ProtocolNotifyHeroReleased(YkSocketBuffer* buffer) : HeroFatePush(MessageId::NotifyHeroReleased, buffer) {}
};
