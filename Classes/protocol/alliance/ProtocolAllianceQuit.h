#pragma once

#include "protocol/Blocks.h"

/// Leaves the alliance. The player's alliance id is cleared by the push that follows.
class ProtocolAllianceQuit final : public YkProtocolResponse {
public:
    ProtocolAllianceQuit() : YkProtocolResponse(MessageId::AllianceQuit) {}
};
