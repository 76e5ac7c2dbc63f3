/*
 * Sends a non-empty code to the server and, when the reply reports success, shows the rewards it
 * carries. A failed reply is claimed too, but shows nothing here.
 */
#include "shell/popups/GiftCodePopupLayer.h"

#include "protocol/binding/ProtocolGiftCode.h"
#include "shell/Requests.h"
#include "shell/popups/RewardPopupLayer.h"

void GiftCodePopupLayer::okTouchCallback(const std::string& code) {
    if (code.empty()) return toast("gift_code_cannot_be_empty");
    sendRequest<ProtocolGiftCode>(code);
}

bool GiftCodePopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    const auto* gift = reply->as<ProtocolGiftCode>();
    if (!gift) return false;
    if (reply->succeeded()) showNextPopupLayer(RewardPopupLayer::create(gift->getRewardArray()), PopupMode::OnTop);
    return true;
}
