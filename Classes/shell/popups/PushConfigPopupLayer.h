#pragma once

#include "shell/ValdrunePopupLayer.h"

class YkTableView;

/// Edits which phone notifications the server sends. Nothing changes there until "ok".
class PushConfigPopupLayer final : public ValdrunePopupLayer {
public:
    /// One "0" or "1" for each switch.
    static PushConfigPopupLayer* create(const std::string& switches) {
        return makeTemporary<PushConfigPopupLayer>(switches);
    }
    explicit PushConfigPopupLayer(std::string switches) : m_switches(std::move(switches)) {}

    void initAsSubLayer() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    std::string getHelpFileName() const override { return "push_config.hlp"; }

    const std::string& getPushConfig() const { return m_switches; }

private:
    void okTouchCallback();
    void defaultTouchCallback();

    std::string m_switches;
    YkTableView* m_table = nullptr;
};
