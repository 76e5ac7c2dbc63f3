#pragma once

#include "protocol/Blocks.h"

/// Reads which phone notifications are switched on.
class ProtocolQueryNotifySettings final : public YkProtocolResponse {
public:
    ProtocolQueryNotifySettings() : YkProtocolResponse(MessageId::QueryNotifySettings) {}

    void onDecodeSuccess() override { getResponseBuffer()->readInto(m_switches); }

    /// One "0" or "1" for each switch.
    const std::string& getPushConfig() const { return m_switches; }

private:
    std::string m_switches;
};
