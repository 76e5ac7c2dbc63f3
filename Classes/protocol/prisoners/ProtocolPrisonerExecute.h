/*
 * Differs from the release only in its message id, as the base class does the encoding and
 * decoding.
 */
#pragma once

#include "protocol/prisoners/PrisonerVerdict.h"

/// Executes a captured hero.
class ProtocolPrisonerExecute final : public PrisonerVerdict {
public:
    explicit ProtocolPrisonerExecute(Player* prisoner) : PrisonerVerdict(MessageId::PrisonerExecute, prisoner) {}
};
