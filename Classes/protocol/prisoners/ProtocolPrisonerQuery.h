#pragma once

#include "protocol/Blocks.h"

/// Lists the players whose heroes sit in the prison.
class ProtocolPrisonerQuery final : public YkProtocolResponse {
public:
    ProtocolPrisonerQuery() : YkProtocolResponse(MessageId::PrisonerQuery) {}

    void onDecodeSuccess() override { m_prisoners = readRecords(getResponseBuffer(), &Player::decodePrisoner); }

    const std::vector<Ref<Player>>& getPrisonerArray() const { return m_prisoners; }

private:
    std::vector<Ref<Player>> m_prisoners;
};
