#pragma once

#include "data/hero/Hero.h"
#include "protocol/pushes/GamePush.h"

/// News of the player's hero as another player's prisoner. Unless a subclass says otherwise, the hero is free again.
class HeroFatePush : public GamePush {
public:
    void onDecodeSuccess() final {
        YkSocketBuffer* push = getResponseBuffer();
        push->readInto(m_capturer);
        readDetails(push);
        if (!push->isBad()) applyTo(*ownHero());
    }

    const std::string& getCapturerNickname() const { return m_capturer; }

protected:
    using GamePush::GamePush;

private:
    virtual void readDetails(YkSocketBuffer*) {}
    virtual void applyTo(Hero& hero) { hero.setIsCaptured(false); }

    std::string m_capturer;
};
