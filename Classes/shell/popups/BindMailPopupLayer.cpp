/*
 * Checks a typed address and password before sending a request to bind them, or a password before
 * sending one to unbind. Each popup handles only the reply to its own request, goes back on
 * success and tells the player of a failure in a toast. After a new sign-in, both ask isEmailBound
 * whether they still have a purpose, and answer in opposite ways.
 */
#include "shell/popups/BindMailPopupLayer.h"

#include "data/GameData.h"
#include "data/player/Player.h"
#include "protocol/binding/ProtocolBindEmail.h"
#include "protocol/binding/ProtocolUnbindEmail.h"
#include "shell/Forms.h"
#include "shell/Requests.h"
#include "shell/popups/RewardPopupLayer.h"
#include "shell/widgets/ToastSprite.h"
#include "yk/util/Utils.h"

namespace {

/// How long a text may be, and how the player is told.
struct LengthRule {
    const char* key;
    int min;
    int max;

    // Both bounds are allowed: with min 6 and max 12, texts of 6 and of 12 pass, while 5 and 13 do
    // not.
    bool admits(const std::string& text) const { return Utils::textlen(text) >= min && Utils::textlen(text) <= max; }
    void explain() const { ToastSprite::show(tr(key, min, max)); }
};

// An address is held to the limits for user names, because a bound account carries the address as
// its user name, as isEmailBound shows.
LengthRule emailRule() {
    const GameData* limits = GameData::getInstance();
    return {"input_id_length_error", limits->getUsernameLengthMin(), limits->getUsernameLengthMax()};
}

// With nobody signed in this is false, so a sign-in renewal would keep the binding popup and close
// the unbinding one.
bool isEmailBound() {
    const Player* player = Player::getInstance();
    return player && Utils::isEmail(player->getUserName());
}

LengthRule passwordRule() {
    const GameData* limits = GameData::getInstance();
    return {"input_password_length_error", limits->getPasswordLengthMin(), limits->getPasswordLengthMax()};
}

} // namespace

void BindMailPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = ui::dialogPanel(this, 0.5f, 0.5f);
    // The fields come back in the order in which they are listed here, and the indices below
    // depend on it.
    const auto fields = ui::form(this, width,
                                 {{"email", 0.66688f, emailRule().max},
                                  {.captionKey = "password", .y = 0.55994f, .isPassword = true},
                                  {.captionKey = "confirm", .y = 0.453f, .isPassword = true}});
    m_email = fields[0];
    m_password = fields[1];
    m_confirmation = fields[2];
    ui::buttonPair(this, width, 0.33959f, {"ok", [this] { okTouchCallback(); }},
                   {"back", [this] { cancelTouchCallback(); }});
}

void BindMailPopupLayer::okTouchCallback() {
    const std::string& email = m_email->getText();
    const std::string& password = m_password->getText();
    // The first failed check returns, so the player sees one message at a time. The confirmation
    // is compared last, once the password itself is acceptable.
    if (!Utils::isEmail(email)) return toast("wrong_email_format");
    if (!emailRule().admits(email)) return emailRule().explain();
    if (!passwordRule().admits(password)) return passwordRule().explain();
    if (password != m_confirmation->getText()) return toast("input_password_two_different");
    sendRequest<ProtocolBindEmail>(email, password);
}

bool BindMailPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    // A reply of another type is left for other receivers by returning false.
    const auto* binding = reply->as<ProtocolBindEmail>();
    if (!binding) return false;
    if (reply->succeeded()) {
        if (!binding->getRewardArray().empty()) showPopup(RewardPopupLayer::create(binding->getRewardArray()));
        onBack();
    } else if (reply->failedWith(Reason::Limit)) {
        emailRule().explain();
    } else {
        toastFailure(reply, {{Reason::Full, "username_exist"}});
    }
    return true;
}

ValdrunePopupLayer::Renewal BindMailPopupLayer::renewAfterSignIn() {
    return isEmailBound() ? Renewal::Closes : Renewal::Stays;
}

ValdrunePopupLayer::Renewal UnbindMailPopupLayer::renewAfterSignIn() {
    return isEmailBound() ? Renewal::Stays : Renewal::Closes;
}

void UnbindMailPopupLayer::okTouchCallback(const std::string& password) {
    // Only the lower bound is tested here. Whether the password is the right one is known from the
    // reply, which then fails with WrongState.
    if (Utils::textlen(password) < passwordRule().min) return passwordRule().explain();
    sendRequest<ProtocolUnbindEmail>(password);
}

bool UnbindMailPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (reply->getID() != MessageId::UnbindEmail) return false;
    if (reply->succeeded()) onBack();
    toastFailure(reply, {{Reason::Full, "cannot_unbind_email"}, {Reason::WrongState, "wrong_password"}});
    return true;
}
