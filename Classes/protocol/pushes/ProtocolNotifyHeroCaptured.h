/*
 * Marks the hero as captured through the applyTo hook that it overrides from HeroFatePush.
 */
#pragma once

#include "data/hero/Hero.h"
#include "protocol/pushes/HeroFatePush.h"
#include "yk/util/Utils.h"

/// The player's hero has been captured.
class ProtocolNotifyHeroCaptured final : public HeroFatePush {
public:
    explicit ProtocolNotifyHeroCaptured(YkSocketBuffer* buffer) : HeroFatePush(MessageId::NotifyHeroCaptured, buffer) {}

private:
    void applyTo(Hero& hero) override {
        hero.setIsCaptured(true);
        // Counts from the moment of decoding; no time is read from the push here.
        hero.setCaptureTimeBegin(Utils::currentTimeMillis());
    }
};
