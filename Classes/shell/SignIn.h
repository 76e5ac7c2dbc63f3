#pragma once

#include <string>

class Account;
class ServerInfo;

/// The ways into a game server. Each replaces the socket, connects and sends its request under the connecting layer;
/// the reply goes to the screens. Without a server, the player is told that there is no connection.
namespace sign_in {

void withPassword(ServerInfo* server, const std::string& userName, const std::string& password);
/// As a saved account. One that is bound to Facebook waits for the Java side to verify that first.
void withAccount(const Account& account);
/// With the outer id and token that the platform's login has left in the profile.
void withPlatform(ServerInfo* server);
/// With the Facebook id that the Java side has verified.
void withFacebook(ServerInfo* server);
/// After a lost connection, as the current account.
void again();
/// Registers a guest, the platform's account or the verified Facebook id.
void asNewPlayer(ServerInfo* server, bool isFacebook = false);

/// The step after a successful login: tells the Java side who is playing and switches to the city.
void enterCity(bool isFromWelcomeLayer);

} // namespace sign_in
