#pragma once

#include "yk/network/YkProtocol.h"

/// Knows the class of every push. It runs on the receive thread, so it only constructs; the main thread decodes.
class ValdruneNotifyProtocolHeaderDecoder final : public YkNotifyProtocolHeaderDecoder {
public:
    /// Null for an id that is no push.
    Ref<YkProtocol> createFromBuffer(MessageId id, YkSocketBuffer* buffer) override;
};
