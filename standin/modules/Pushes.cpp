/// The "push" command: any push with the bytes that a test gives, or a fitting example.

#include "standin/core/Clock.h"
#include "standin/core/Control.h"
#include "standin/modules/Chat.h"
#include "standin/modules/Kingdom.h"
#include "standin/modules/Modules.h"
#include "standin/modules/Prison.h"
#include "standin/modules/Progress.h"
#include "standin/rules/Orders.h"
#include "standin/rules/Players.h"
#include "standin/rules/Records.h"
#include "standin/rules/Troops.h"

namespace standin {
namespace {

// Sends a push on demand so that a test can see how a client takes it. sendPush passes given bytes
// straight to the connection; without bytes it looks for an example. pushExample first tries the
// ids for which a game function does the work and pushes by itself, and leaves the rest to
// writeExample, which fills a body to be pushed afterwards. Where another player is needed, the
// rival returned here plays the part. Examples change real state, so running one has lasting
// effects on the player.
Player& stranger() {
    return rivalNamed("Mordred", 6);
}

/// The player's first order; a new one when there is none.
Order& someOrder(Player& player) {
    if (!player.orders.empty()) return player.orders.front();
    // The new order asks for one level more than the farm has now: a farm at level 3 gets an order
    // for level 4 that runs an hour.
    return startOrder(player, OrderType::Building, building::Farm, valueOf(player.buildings, building::Farm) + 1,
                      kHour);
}

int firstIdIn(const Element& table, std::string_view name, std::string_view type = "") {
    for (const Element* entry : table.all(name))
        if (entry->text("type") == type) return entry->id;
    // Reached when the table has no entry of that name and type.
    return kNone;
}

/// Changes the player as the example says, so that both sides stay in step. False when the id has no example.
bool writeExample(Writer& out, Player& player, Push id) {
    switch (id) {
    case Push::Notices: Notices(player).add(status::Gold, 10).write(out); break;
    // Both the asking player and the order are the stranger's, because this push tells the player
    // about someone else's order.
    case Push::OrderForHelp: writeHelpRequest(out, stranger(), someOrder(stranger())); break;
    case Push::OrderHelp:
        writeOrder(out, player, someOrder(player));
        writeBasic(out, stranger());
        break;
    case Push::OrderChange: writeOrder(out, player, someOrder(player)); break;
    case Push::TroopData: writeTroops(out, player); break;
    case Push::WonderTitle:
        player.wonderTitle = firstIdIn(tables::file("wonder_params.xml"), "wonder_title");
        out.i32(player.wonderTitle).flag(true);
        break;
    case Push::NewKing:
    case Push::HarvestAttack: out.str(stranger().nickname); break;
    case Push::HeroEscaped: out.str(stranger().nickname).count(0); break;
    // The name is changed on the player and sent in one step. The id keeps it apart from other
    // players' examples: player 7 becomes "Knave7".
    case Push::Rename: out.str(player.nickname = "Knave" + std::to_string(player.id)); break;
    case Push::EffectData:
        // The effect is stored and the stored value written, so the server also counts it as
        // running for the next hour.
        writeEffect(out, "troop_attack", player.effects["troop_attack"] = {200, now() + kHour});
        break;
    case Push::HeroExp:
        setHeroLevel(player, player.hero.level + 1);
        writeHeroProgress(out, player);
        break;
    // The block is noted as told while it is written, so the quest module will not push the same
    // status again.
    case Push::QuestStatus: writeQuestStatus(out, player); break;
    case Push::EventStatus: writeEventStatus(out, player); break;
    case Push::PrisonerCount: out.i32(prisonerCount(player)); break;
    case Push::RandomEventStatus: out.i32(firstIdIn(tables::events(), "event", "random_self")).i32(0); break;
    default: return false;
    }
    return true;
}

void pushExample(Command& command, Player& player, Push id) {
    // From here to freeHero the called functions do the real thing, including their own pushes.
    // Each case returns, so that no second push follows.
    if (id == Push::OrderComplete) return completeOrder(player, someOrder(player));
    if (id == Push::Chat) return say(stranger(), roomOf(player, false), "Well met!");
    if (id == Push::Attack) return raid(stranger(), player, kHour);
    if (id == Push::LairStatus) return waitAtLair(player);
    if (id == Push::HeroCaptured) return captureHero(stranger(), player, now());
    if (id == Push::HeroBack || id == Push::HeroReleased || id == Push::HeroExecuted) {
        // freeHero does nothing for a free hero, so one is given a captor first. Setting the field
        // alone avoids what captureHero would add: deeds for both sides, an escape alarm and a
        // HeroCaptured push.
        if (!player.hero.captured()) player.hero.captor = stranger().id;
        return freeHero(player, id);
    }
    Writer body;
    if (!writeExample(body, player, id)) return command.fail("no example of that push; give its bytes");
    push(player, id, body);
}

void sendPush(Command& command, int number, const std::optional<Hex>& body) {
    const auto id = static_cast<Push>(number);
    Connection* connection = command.connection();
    if (!connection) return;
    if (body) return connection->push(id, Writer().raw(body->bytes));
    // This push and the next need no player, so they are handled before the lookup and work on a
    // connection where nobody has signed in.
    if (id == Push::ConcurrentLogin) return connection->push(id, {});
    // The body is a time of ten minutes, written as 64 bits.
    if (id == Push::Shutdown) return connection->push(id, Writer().i64(10 * kMinute));
    Player* player = findPlayer(connection->playerId);
    if (!player) return command.fail("nobody has signed in");
    pushExample(command, *player, id);
}

} // namespace

void installPushes() {
    command("push ID [HEX]", sendPush);
}

} // namespace standin
