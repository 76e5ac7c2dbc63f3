// Every command that the Java side receives.

#include "data/GameData.h"
#include "data/hero/Hero.h"
#include "data/items/Item.h"
#include "data/items/Shop.h"
#include "data/items/VIP.h"
#include "data/player/Player.h"
#include "data/settings/AccountCache.h"
#include "data/settings/PlatformParam.h"
#include "data/settings/ServerInfo.h"
#include "engine/core/Text.h"
#include "shell/GameShell.h"
#include "shell/JavaBridge.h"
#include "yk/JavaSide.h"

using to_java::field;

namespace {

// Joins a command from its format and hands it to the current Java side. The format holds the
// semicolons, so a free text must have passed through field() before it gets here.
template <class... Fields>
void send(std::string_view format, const Fields&... fields) {
    JavaSide::current().sendMessage(formatText(format, fields...));
}

// A platform, server or hero that is absent fills its fields with the empty text or 0.

std::string platformUrl(const std::string& (PlatformParam::*url)() const) {
    const PlatformParam* platform = PlatformParamCache::getInstance()->getCurrentPlatformParam();
    // Both branches become a new string, so the result does not depend on how long the platform
    // entry lives.
    return platform ? (platform->*url)() : "";
}

struct HomeServer {
    int id = 0;
    std::string name;
    std::string ip;
    int port = 0;
};

HomeServer homeServer() {
    const Account* account = AccountCache::getInstance()->getCurrentAccount();
    const ServerInfo* server = account ? account->getServerInfo() : nullptr;
    if (!server) return {};
    // The name has already been through field() here, so callers put it into a command as it is.
    return {server->getId(), field(server->getName()), server->getIp(), server->getPort()};
}

int heroLevel(const Player& player) {
    return player.getCurrentHero() ? player.getCurrentHero()->getLevel() : 0;
}

} // namespace

std::string to_java::field(std::string_view text) {
    std::string safe;
    // The swap goes byte by byte. In UTF-8 the byte of ";" never occurs inside a longer character,
    // so none is cut apart: "a;b" grows from 3 bytes to 5.
    for (const char byte : text) byte == ';' ? safe += "；" : safe += byte;
    return safe;
}

// Accounts

void GameShell::login(bool autoConnect) {
    // Set on every call, so a true left by an earlier login cannot survive login(false). That call
    // sends "login;0", and doLoginSuccess then stops before the server.
    s_isAutoConnect = autoConnect;
    send("login;%d", autoConnect ? 1 : 0);
}

void to_java::loginWithQQ() {
    GameShell::setAutoConnect(true);
    send("login;qq");
}

void to_java::loginWithWeixin() {
    GameShell::setAutoConnect(true);
    send("login;weixin");
}

void GameShell::verifyFacebookId(const std::string& facebookId, ServerInfo* server) {
    // Must be set before the command goes out, since doVerifyFacebookSuccess reads the pending
    // server when the answer arrives.
    ServerInfoCache::getInstance()->setPendingServerInfo(server);
    send("%s;%s", "verify_facebook_id", facebookId);
}

void GameShell::requestBindFacebookId() {
    send("request_bind_facebook_id");
}

void GameShell::notifyPlayer() {
    const Player* player = Player::getInstance();
    if (!player) return;
    const std::string nickname = field(player->getNickName());
    const int level = heroLevel(*player);
    const HomeServer server = homeServer();
    // The login type decides what the second field means: the platform's id, the server's id or
    // the player's own id. Only the default form adds the server at the end: player 7, named Ann,
    // with a level 12 hero on server 3, East, gives "player;7;Ann;12;3;East".
    switch (const Profile* profile = Profile::getInstance(); profile->getLoginType()) {
    case LoginType::OuterIdFromServer: return send("%s;%s;%s;%d", "player", profile->getOuterId(), nickname, level);
    case LoginType::ReportsServerOnly: return send("%s;%d;%s;%d", "player", server.id, nickname, level);
    default: return send("%s;%lld;%s;%d;%d;%s", "player", player->getID(), nickname, level, server.id, server.name);
    }
}

void to_java::logout() {
    const Account* account = AccountCache::getInstance()->getCurrentAccount();
    // The last field is 1 only for an account with a Facebook id; having no current account counts
    // as 0.
    send("%s;%d", "logout", account && !account->getFacebookId().empty() ? 1 : 0);
}

// Money

void to_java::pay(const ShopItem& item) {
    const Player* player = Player::getInstance();
    // Without a player or an item behind the shop entry, no payment is asked for and the caller is
    // not told.
    if (!player || !item.getItem()) return;
    const HomeServer server = homeServer();
    // Port 80, player 7, item 3, user ann and server 2 give an order id that ends in
    // "_80_7_3_ann_2" after the server's address. With no home server the address is empty, and
    // port and server are 0.
    const std::string orderId = formatText("%s_%d_%lld_%d_%s_%d", server.ip, server.port, player->getID(),
                                           item.getItem()->getId(), field(player->getUserName()), server.id);
    const VIP* vip = VIPCache::getInstance()->getCurrentVIP();
    // The name field is the item's own: the pack's amount is not part of it.
    send("%s;%lld;%s;%s;%s;%s;%s;%s;%d;%d;%d", "pay", item.getPrice(), field(item.getItem()->getText()), orderId,
         platformUrl(&PlatformParam::getPayUrl), GameData::getInstance()->getPayPrefix(), field(player->getNickName()),
         server.name, player->getGold(), vip ? vip->getLevel() : 0, heroLevel(*player));
}

void to_java::consume() {
    send("consume;%s", platformUrl(&PlatformParam::getPayUrl));
}

void to_java::restorePurchase() {
    send("restore_purchase");
}

void GameShell::showAd() {
    send("show_ad");
}

// The world outside the game

void GameShell::openUrl(const std::string& url) {
    // The URL is sent unchanged, because field() would alter the address. It must therefore hold
    // no semicolon, which would split it into two fields.
    send("%s;%s", "open_url", url);
}

void GameShell::shareGameWithFacebook(const std::string& text, const std::string& imageUrl, const std::string& link) {
    // Only the text is free text and goes through field(); the two addresses have to be free of
    // semicolons already.
    send("%s;%s;%s;%s", "facebook", field(text), imageUrl, link);
}

void GameShell::inviteFriend() {
    const Player* player = Player::getInstance();
    if (!player) return;
    // The query is appended with its own "?", so the platform's share address must not carry one.
    // Server 3 and player 7 add "?server_id=3&user_id=7".
    const std::string link = formatText("%s?server_id=%d&user_id=%lld", platformUrl(&PlatformParam::getShareUrl),
                                        homeServer().id, player->getID());
    send("%s;%s;%s", "invite", link, platformUrl(&PlatformParam::getShareImageUrl));
}

void GameShell::unzipObb() {
    send("%s;%d", "unzip_obb", Profile::getInstance()->getUnzipCodeVersion());
}

void to_java::platform() {
    send("platform");
}

void to_java::requestExit() {
    send("request_exit");
}
