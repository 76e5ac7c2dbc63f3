/*
 * Passes the remaining time to server_shutdown, where it is kept apart from the push.
 */
#pragma once

#include "data/player/ServerShutdown.h"
#include "protocol/Blocks.h"

/// The server is going to shut down.
class ProtocolNotifyShutdown final : public YkProtocolNotify {
public:
    explicit ProtocolNotifyShutdown(YkSocketBuffer* buffer) : YkProtocolNotify(MessageId::NotifyShutdown, buffer) {}

    void onDecodeSuccess() override {
        YkSocketBuffer* push = getResponseBuffer();
        const int64_t remaining = push->readLongLong();
        // A value from a buffer that ran short must not replace the stored time.
        if (!push->isBad()) server_shutdown::setTimeRemain(remaining);
    }
};
