/// Registration, login, the login queue and the record that a login is answered with.

#include "standin/modules/Accounts.h"

#include "standin/core/Clock.h"
#include "standin/core/Control.h"
#include "standin/core/Digest.h"
#include "standin/core/Server.h"
#include "standin/core/Text.h"
#include "standin/modules/Modules.h"
#include "standin/modules/Progress.h"
#include "standin/rules/Hooks.h"
#include "standin/rules/Orders.h"
#include "standin/rules/Players.h"
#include "standin/rules/Records.h"
#include "standin/rules/Trades.h"
#include "standin/rules/Troops.h"
#include "standin/state/State.h"

#include <algorithm>
#include <utility>

namespace standin {
namespace {

constexpr int kTokenLoginType = 2;
constexpr int kForcedQueue = 3;
constexpr Amount kGoldForRating = 100;

/// How both requests begin.
struct Client {
    std::string deviceId;
    int loginType = 0;

    bool usesOwnAccount() const { return loginType == 0 || loginType == 27; }
};

void read(Reader& in, Client& client) {
    in.i32(); // language
    in.i32(); // always 1
    client.deviceId = in.str();
    client.loginType = in.i32();
}

/// No platform stands behind the stand-in, so the first platform field, id or token, is taken as the account's id.
std::string readOuterId(Reader& in, const Client& client) {
    return in.atEnd() ? client.deviceId : in.str();
}

struct Login {
    Client client;
    bool byFacebook = false;
    bool again = false;
    std::string name; ///< The user name, Facebook id or outer id.
    std::optional<std::string> password;
    bool rated = false;
};

void read(Reader& in, Login& login) {
    read(in, login.client);
    read(in, login.byFacebook);
    read(in, login.again);
    in.i32(); // the server id, which the port already tells
    if (login.byFacebook) {
        login.name = in.str();
    } else if (login.again || login.client.usesOwnAccount()) {
        login.name = in.str();
        login.password = in.str();
        login.rated = login.again && in.i32() == 1;
    } else {
        login.name = readOuterId(in, login.client);
    }
}

Player* accountOf(const Login& login, int serverId) {
    const auto field = login.byFacebook ? &Account::facebookId
                       : login.password ? &Account::userName
                                        : &Account::outerId;
    return findAccount(serverId, field, login.name);
}

std::optional<Reason> refusal(const Login& login, const Player* player) {
    if (!player) return Reason::NotFound;
    if (login.password && !isPasswordOf(player->account, *login.password)) return Reason::WrongState;
    return std::nullopt;
}

/// Only a hash of a password is kept, so one that the client did not send cannot be told again.
std::string issuePassword(std::string& hash) {
    std::string password = randomPassword();
    hash = hashPassword(password);
    return password;
}

/// Each login by platform or Facebook hands out another password, and the earlier ones stay valid for a while.
std::string reissuePassword(Account& account) {
    constexpr std::size_t kEarlierKept = 8;
    std::vector<std::string>& earlier = account.earlierIssuedPasswordHashes;
    if (!account.issuedPasswordHash.empty()) earlier.push_back(account.issuedPasswordHash);
    if (earlier.size() > kEarlierKept) earlier.erase(earlier.begin());
    return issuePassword(account.issuedPasswordHash);
}

void writeLevels(Writer& out, const std::vector<const Element*>& definitions, const std::map<int, int>& levels) {
    out.count(definitions.size());
    for (const Element* definition : definitions) out.i32(definition->id).i32(valueOf(levels, definition->id));
}

void writeStock(Writer& out, const Player& player) {
    using namespace status;
    for (const Trade& trade : kTrades) out.i64(amountOf(player, trade.resource));
    for (const Trade& trade : kTrades) out.i32(valueOf(player.workers, trade.building));
    out.i32(amountOf(player, Energy)).i64(now() - player.energySince);
    out.i32(amountOf(player, Stamina)).i64(now() - player.staminaSince);
    out.i32(amountOf(player, Gold)).i64(amountOf(player, GoldDust)).i32(player.goldCharged);
    out.i32(amountOf(player, TroopSize)).i32(player.booksRead).i64(timeUntil(player.healAt));
    out.i32(amountOf(player, GearEssence)).i32(amountOf(player, RuneEssence));
    writeGears(out, player);
    writePairs(out, player.crafts);
}

void writeStanding(Writer& out, const Player& player) {
    using namespace status;
    for (const int code : {UnreadMails, AllianceAffairs, HelpRequests}) out.i32(amountOf(player, code));
    out.flag(player.merchant.renewalAt > now());
    out.i32(amountOf(player, Armies)).flag(player.underAttack).i32(amountOf(player, LairArmies));
    writeHero(out.flag(true), player.hero);
    writePairs(out, player.hero.skills);
    out.count(player.blocked.size());
    for (const PlayerId id : player.blocked) out.i64(id);
    out.i64(player.allianceId);
    for (const bool alliance : {true, false}) {
        if (hooks().writeLastChat)
            hooks().writeLastChat(out, player, alliance);
        else
            out.flag(false);
    }
    constexpr Millis kNoShutdown = 0;
    constexpr int kChipsStored = 0;
    out.i64(kNoShutdown).flag(hasDailyReward(player)).i32(player.loginDays);
    out.i32(player.nicknameChanges).i32(player.portraitChanges).i32(player.wonderTitle);
    out.i64(now() - player.casino.chipsSince).i32(kChipsStored);
    out.str(player.account.facebookId).i32(player.account.emailBindings).i32(amountOf(player, ShareRewards));
    out.i32(prisonerCount(player)).i32(amountOf(player, Honor));
}

void writeLists(Writer& out, Player& player) {
    writeInventory(out, player);
    writeLevels(out, tables::buildings().all("building"), player.buildings);
    out.count(player.orders.size());
    for (const Order& order : player.orders) writeOrder(out, player, order);
    out.count(player.effects.size());
    for (const auto& [name, timed] : player.effects) writeEffect(out, name, timed);
    writeLevels(out, tables::researches().all("research"), player.researches);
    writeTroops(out, player);
    writeQuestStatus(out, player);
    writeEventStatus(out, player);
    writeCampaigns(out, player);
}

void countLoginDay(Player& player) {
    const int daysAway = today() - static_cast<int>(player.lastLogin / kDay);
    const int rewardDays = static_cast<int>(tables::file("daily_rewards.xml").all("reward").size());
    if (daysAway > 1 || player.loginDays == 0)
        player.loginDays = 1;
    else if (daysAway == 1)
        player.loginDays = player.loginDays % std::max(1, rewardDays) + 1;
    player.lastLogin = now();
}

/// Hands the account over to this connection and writes the login record.
void signIn(Writer& out, Connection& connection, Player& player, const std::string& password) {
    if (Connection* earlier = connectionOf(player)) {
        // It stays open: a client that loses its connection signs in again by itself.
        if (earlier != &connection) earlier->push(Push::ConcurrentLogin, {});
        earlier->playerId = kNone;
    }
    countLoginDay(player);
    control::select(player);
    control::runPutOff(player);
    hooks().signingIn(player);
    connection.playerId = player.id;

    out.i64(player.id).str(std::to_string(player.account.serverId) + '#' + player.account.userName);
    out.str(player.nickname).str(password).str(player.country).i32(player.row).i32(player.column);
    writeStock(out, player);
    writeStanding(out, player);
    writeLists(out, player);
    // The only values that no record and no reply carries.
    Notices missing(player);
    for (const int code : {status::Prestige, status::Loyalty})
        if (amountOf(player, code) > 0) missing.mention(code);
    missing.push();
}

void signIn(Writer& out, Connection& connection, Player& player, const Login& login) {
    signIn(out, connection, player, login.password ? *login.password : reissuePassword(player.account));
}

Player& createAccount(int serverId) {
    Player& player = createPlayer("");
    player.account.serverId = serverId;
    player.account.userName = guestName(player);
    hooks().registered(player);
    return player;
}

void registerAccount(Call& call, const Client& client, const std::string& facebookId,
                     const std::string& /*inviterServer*/, const std::string& inviter) {
    const int serverId = call.connection.serverId;
    const std::string outerId = client.usesOwnAccount() ? "" : readOuterId(call.in, client);
    if (call.in.bad()) return;
    if (findAccount(serverId, &Account::facebookId, facebookId)) return call.fail(Reason::Taken);
    // A client that signs in by token alone was told that it is unknown; only now does it say who it is.
    if (Player* known = findAccount(serverId, &Account::outerId, outerId))
        return signIn(call.out, call.connection, *known, reissuePassword(known->account));

    Player& player = createAccount(serverId);
    player.account.outerId = outerId;
    player.account.facebookId = facebookId;
    player.account.invitedBy = toNumber(inviter).value_or(kNone);
    signIn(call.out, call.connection, player, issuePassword(player.account.passwordHash));
}

void logIn(Call& call, const Login& login) {
    Player* player = accountOf(login, call.connection.serverId);
    if (const std::optional<Reason> reason = refusal(login, player)) return call.fail(*reason);

    Rewards forRating;
    if (login.rated && !std::exchange(player->account.rated, true))
        forRating = {rewardOf(status::Gold, kGoldForRating)};
    Notices(*player).give(forRating);
    signIn(call.out, call.connection, *player, login);
    if (login.again)
        writeRewards(call.out, forRating);
    else if (login.client.loginType == kTokenLoginType)
        call.out.str(player->account.outerId);
}

void logInTail(Call& call) {
    if (!call.failedWith(Reason::Busy)) return;
    call.connection.queuedLogin = call.fields;
    call.out.i32(kForcedQueue);
}

void moveQueue(Command& command, int waiting) {
    Connection* connection = command.connection();
    if (!connection || connection->queuedLogin.empty()) return command.fail("no login is queued");
    if (waiting > 0) return connection->push(Push::LoginResult, Writer().i32(1).i32(Reason::NotEnough).i32(waiting));

    const std::string fields = std::exchange(connection->queuedLogin, {});
    Reader in(fields);
    Login login;
    read(in, login);
    Player* player = accountOf(login, connection->serverId);
    Writer body;
    if (const std::optional<Reason> reason = refusal(login, player)) {
        body.i32(1).i32(*reason);
        if (reason == Reason::NotFound) body.str(login.name);
        return connection->push(Push::LoginResult, body);
    }
    signIn(body.i32(0), *connection, *player, login);
    // What signing in pushed needs a player to apply to, so it must come after the record.
    const std::string later = std::exchange(connection->pushes, {});
    connection->push(Push::LoginResult, body.str(player->account.outerId));
    connection->pushes += later;
}

void addAccount(Command& command, const std::string& userName, const std::string& password, std::optional<int> server) {
    const int serverId = server.value_or(tables::servers().front()->id);
    if (userName.empty() || findAccount(serverId, &Account::userName, userName)) return command.fail("name not free");
    Player& player = createAccount(serverId);
    player.account.userName = userName;
    player.account.passwordHash = hashPassword(password);
    control::select(player);
    command.say(player.id);
}

} // namespace

Player* findAccount(int serverId, std::string Account::*field, const std::string& value) {
    for (const auto& [id, player] : state().players)
        if (!value.empty() && player.account.serverId == serverId && player.account.*field == value)
            return findPlayer(id);
    return nullptr;
}

bool isPasswordOf(const Account& account, const std::string& password) {
    const auto matches = [&](const std::string& hash) { return matchesHash(password, hash); };
    return matches(account.passwordHash) || matches(account.issuedPasswordHash)
           || std::ranges::any_of(account.earlierIssuedPasswordHashes, matches);
}

std::string guestName(const Player& player) {
    return "guest" + std::to_string(player.id);
}

void installAccounts() {
    handle(40001, registerAccount);
    handle(40002, logIn, logInTail);

    command("account USER_NAME PASSWORD [SERVER_ID]", addAccount);
    command("login-queue WAITING", moveQueue);
}

} // namespace standin
