#pragma once

#include "protocol/Blocks.h"

/// Carries nothing in either direction. The server knows it, but no screen sends it.
class ProtocolQueryDropLevelData final : public YkProtocolResponse {
public:
    ProtocolQueryDropLevelData() : YkProtocolResponse(MessageId::QueryDropLevelData) {}
};
