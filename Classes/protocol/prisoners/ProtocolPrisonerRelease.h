#pragma once

#include "protocol/prisoners/PrisonerVerdict.h"

/// Lets a captured hero go.
class ProtocolPrisonerRelease final : public PrisonerVerdict {
public:
    explicit ProtocolPrisonerRelease(Player* prisoner) : PrisonerVerdict(MessageId::PrisonerRelease, prisoner) {}
};
