/*
 * Opens a new socket to the chosen game server and sends a login or registration request over it.
 * The login variants meet in `logIn`, which sets the flags and credentials by kind, and
 * registration shares only `connectTo` with them. Nothing here waits for the reply; `enterCity` is
 * a separate step for later.
 */
#include "shell/SignIn.h"

#include "data/settings/AccountCache.h"
#include "data/settings/ServerInfo.h"
#include "data/text/StringResCache.h"
#include "protocol/account/ProtocolLogin.h"
#include "protocol/account/ProtocolRegister.h"
#include "shell/GameShell.h"
#include "shell/Requests.h"
#include "shell/Screens.h"
#include "yk/network/YkSocket.h"

namespace sign_in {
namespace {

enum class Credentials { Password, Platform, Facebook, Again };

/// False, once the player has been told, if there is no server.
bool connectTo(const ServerInfo* server) {
    // Comes before the null check, so the socket is replaced even when there is no server to
    // connect to.
    YkSocket* socket = YkSocket::newSocket();
    if (server) {
        socket->connect(server->getIp(), server->getPort(), true);
    } else {
        showNotice(tr("error_connection_abort"));
    }
    return server != nullptr;
}

void logIn(ServerInfo* server, Credentials kind, const std::string& userName = {}, const std::string& password = {}) {
    if (!connectTo(server)) return;
    // Password and Platform both pass false for the two flags; they differ only in that Platform
    // leaves the user name and password unset.
    const auto login = makeRef<ProtocolLogin>(server, kind == Credentials::Facebook, kind == Credentials::Again);
    if (kind == Credentials::Password || kind == Credentials::Again) {
        login->setUserName(userName);
        login->setPassword(password);
    }
    Yk::sharedYk()->sendProtocol(login);
}

} // namespace

void withPassword(ServerInfo* server, const std::string& userName, const std::string& password) {
    logIn(server, Credentials::Password, userName, password);
}

void withAccount(const Account& account) {
    if (account.getFacebookId().empty()) {
        withPassword(account.getServerInfo(), account.getUsername(), account.getPassword());
    } else {
        // Neither connects nor sends a login here; that is left until the id has been verified.
        GameShell::verifyFacebookId(account.getFacebookId(), account.getServerInfo());
    }
}

void withPlatform(ServerInfo* server) {
    logIn(server, Credentials::Platform);
}

void withFacebook(ServerInfo* server) {
    logIn(server, Credentials::Facebook);
}

void again() {
    // Without a current account nothing happens. Unlike `withAccount`, this does not look at the
    // Facebook id, so a bound account also goes straight to the login.
    if (const Account* account = AccountCache::getInstance()->getCurrentAccount())
        logIn(account->getServerInfo(), Credentials::Again, account->getUsername(), account->getPassword());
}

void asNewPlayer(ServerInfo* server, bool isFacebook) {
    if (connectTo(server)) sendRequest<ProtocolRegister>(server, isFacebook);
}

void enterCity(bool isFromWelcomeLayer) {
    GameShell::notifyPlayer();
    Yk::sharedYk()->replaceMainLayer(screens::createCity(isFromWelcomeLayer));
}

} // namespace sign_in
