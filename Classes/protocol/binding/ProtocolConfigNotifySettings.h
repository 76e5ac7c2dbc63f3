#pragma once

#include "protocol/Blocks.h"

/// Sets which phone notifications are switched on.
class ProtocolConfigNotifySettings final : public YkProtocolResponse {
public:
    explicit ProtocolConfigNotifySettings(std::string switches)
        : YkProtocolResponse(MessageId::ConfigNotifySettings), m_switches(std::move(switches)) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeString(m_switches);
    }

    /// One "0" or "1" for each switch.
    const std::string& getPushConfig() const { return m_switches; }

private:
    std::string m_switches;
};
