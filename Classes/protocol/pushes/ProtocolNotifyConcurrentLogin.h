#pragma once

#include "protocol/Blocks.h"

/// The account has signed in somewhere else.
class ProtocolNotifyConcurrentLogin final : public YkProtocolNotify {
public:
    explicit ProtocolNotifyConcurrentLogin(YkSocketBuffer* buffer)
        : YkProtocolNotify(MessageId::NotifyConcurrentLogin, buffer) {}
};
