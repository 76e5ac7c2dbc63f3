/*
 * Builds a form for the server given at creation and passes the typed e-mail address and password
 * to sign_in::withPassword() once neither is empty. The length limits of both fields come from
 * GameData.
 */
#include "shell/start/LoginNewIDLayer.h"

#include "data/GameData.h"
#include "data/settings/ServerInfo.h"
#include "data/text/StringResCache.h"
#include "shell/Forms.h"
#include "shell/Requests.h"
#include "shell/SignIn.h"

LoginNewIDLayer::LoginNewIDLayer(ServerInfo* server) : m_server(server) {
    setTag(kTag);
    setAnimationType(PopupAnimation::Pop);
}

void LoginNewIDLayer::initAsSubLayer() {
    constexpr float kFontSize = 0.0392f;
    StartPopupLayer::initAsSubLayer();
    const float width = ui::plainPanel(this, 0.5f, 0.56f);
    ui::titleBand(this, tr("login_by_email"), {0.5f, 0.715f}, 2 * kFontSize);
    ui::label(this, m_server->getName(), kFontSize, {0.5f, 0.64f, 0.9f * width, 0.06f}, {.color = ui::kGold});

    const GameData* limits = GameData::getInstance();
    const auto fields = ui::form(
        this, width,
        {{"email", 0.545f, limits->getUsernameLengthMax()}, {"password", 0.44f, limits->getPasswordLengthMax(), true}});
    // The boxes are taken by position, so the order of the list above decides which is which.
    m_email = fields[0];
    m_password = fields[1];
    ui::whiteButton(this, "bg_button_7.png", tr("ok"), {0.5f, 0.31f}, 0.0931f, [this] { addNewLoginIDCallback(); });
}

void LoginNewIDLayer::addNewLoginIDCallback() {
    // The fields are checked in turn and the first empty one ends the attempt: with both empty,
    // only the e-mail message appears.
    if (m_email->getText().empty()) return toast("input_id_empty");
    if (m_password->getText().empty()) return toast("input_password_empty");
    sign_in::withPassword(m_server, m_email->getText(), m_password->getText());
}
