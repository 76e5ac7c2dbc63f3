#pragma once

#include "protocol/Blocks.h"

/// A push for the signed-in player. While there is none, it is dropped unread.
class GamePush : public YkProtocolNotify {
public:
    bool decode() final { return Player::getInstance() && YkProtocol::decode(); }

protected:
    using YkProtocolNotify::YkProtocolNotify;
};
