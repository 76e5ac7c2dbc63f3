#pragma once

#include "shell/popups/OneLinePopupLayer.h"

/// Redeems a gift code. The settings popup below it reports the failures.
class GiftCodePopupLayer final : public OneLinePopupLayer {
public:
    static GiftCodePopupLayer* create() { return makeTemporary<GiftCodePopupLayer>(); }
    GiftCodePopupLayer() : OneLinePopupLayer("input_gift_code", Input::Plain) {}

    bool onReceiveNetResponse(YkProtocol* reply) override;

private:
    void okTouchCallback(const std::string& code) override;
};
