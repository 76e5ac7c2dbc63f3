/// The scripted players and alliances, the land around the first city, and the commands that stage a scene there.

#include "standin/modules/Kingdom.h"

#include "standin/core/Clock.h"
#include "standin/core/Control.h"
#include "standin/modules/Chat.h"
#include "standin/modules/Modules.h"
#include "standin/modules/Wonder.h"
#include "standin/rules/Combat.h"
#include "standin/rules/Hooks.h"
#include "standin/rules/Membership.h"
#include "standin/rules/Players.h"
#include "standin/rules/Terrain.h"
#include "standin/state/State.h"

#include <algorithm>

namespace standin {
namespace {

// Builds a small world of scripted players and alliances when the world is created, and keeps it
// busy as real players register, sign in, join alliances or fight. Hooks and alarms start most of
// it: createKingdom lays land, founds alliances and places the rivals, and stir later starts again
// whichever marches have ended. Commands and develop reuse the same helpers to stage a reign, a
// raid or a rally on request. Rivals are looked up by nickname and alliances by the enum's ids.
// Positions near the first city are offsets from the home cell, so the cells in kRivals,
// layOutLand and the marches have to agree.
constexpr const char* kRivalRecovers = "rival recovers";
constexpr const char* kRivalsApply = "rivals apply";
constexpr Millis kRecovery = 30 * kMinute;
constexpr Millis kLongWay = 20 * kHour; ///< For marches that are there to be seen.
constexpr int kSquad = 20;              ///< Of each kind of troop.

// The values serve as alliance ids, in kRivals as well as in the calls that found and find
// alliances.
enum ScriptedAlliance { Wolves = 1, IronPact, FullHouse, LostBanner, HighTable };

struct Rival {
    const char* nickname;
    int level;
    const char* country;
    AllianceId alliance;
    std::optional<Cell> offset{}; ///< From the home cell; the others settle further out.
};

/// The first of an alliance leads it.
// clang-format off
const Rival kRivals[] = {
    {"Aldric", 8, "gb", Wolves, Cell{0, -1}},     {"Gwen", 5, "fr", Wolves, Cell{1, -2}},
    {"Tomas", 4, "se", Wolves},
    {"Mordred", 6, "de", IronPact, Cell{0, 2}},   {"Morgana", 10, "it", IronPact, Cell{0, 3}},
    {"Isolde", 5, "es", IronPact, Cell{1, 3}},
    {"Wat", 1, "us", kNone, Cell{1, 2}},          {"Pip", 2, "ca", kNone},   {"Rowan", 3, "au", kNone},
    {"Kenji", 7, "jp", FullHouse}, {"Mei", 6, "cn", FullHouse},  {"Anan", 5, "th", FullHouse},
    {"Lin", 4, "tw", FullHouse},   {"Jisoo", 3, "kr", FullHouse}, {"Ravi", 3, "in", FullHouse},
    {"Linh", 2, "vn", FullHouse},  {"Bruno", 2, "br", FullHouse},
    {"Sigrid", 3, "no", LostBanner},              {"Percival", 9, "gb", HighTable},
};
// clang-format on

Player& rival(const std::string& nickname) {
    // The second argument is a level, the one createKingdom takes from kRivals.
    return rivalNamed(nickname, 4);
}

Cell nearHome(int rows, int columns) {
    return {homeCell().row + rows, homeCell().column + columns};
}

Cell nearestLair() {
    // Must stay the cell where layOutLand puts a lair, since waitAtLair marches here.
    return nearHome(1, 0);
}

/// Some of each kind of troop that is at home.
TroopCounts squadOf(const Player& player, int each = kSquad) {
    TroopCounts troops;
    // Kinds with nobody at home are left out, so the result can be empty. Of a kind with 12
    // troops, a squad of 20 takes 12.
    for (const auto& [id, troop] : player.troops)
        if (troop.amount > 0 && hasTroops(player, {{id, 1}})) troops[id] = std::min(each, troop.amount);
    return troops;
}

void post(Player& player, Station station, const TroopCounts& troops) {
    // The troops are sent off and written into the station in one step, so both hold the same
    // counts. The push comes last, when the player's troops and stations agree.
    dispatch(player, station.troops = troops);
    player.stations.push_back(station);
    pushTroops(player);
}

bool isOut(const Player& player, Purpose purpose) {
    // Orders such as building have no march, so that is tested before the purpose is read.
    return std::ranges::any_of(player.orders,
                               [&](const Order& order) { return order.march && order.march->purpose == purpose; });
}

void layOutLand() {
    // No cell here is one of the offsets in kRivals or Mordred's camp at (1, 1), and the home cell
    // itself is left free for the first player. The food site at (2, -3) is where stir sends
    // Isolde to harvest.
    putSite(nearHome(0, 1), resourceSite(status::Food, 1));
    putSite(nearHome(-1, -1), resourceSite(status::Silver, 2));
    putSite(nearHome(-1, -2), resourceSite(status::Ore, 3));
    putSite(nearHome(-1, -3), resourceSite(status::GoldDust, 1));
    putSite(nearHome(2, -3), resourceSite(status::Food, 4));
    putSite(nearestLair(), lairSite(1, 1, 0));
    putSite(nearHome(1, -1), lairSite(3, 2, 0));
    putSite(nearHome(0, -2), lairSite(2, 1, 0));
    putSite(nearHome(0, -3), lairSite(4, 10, 0));
    // The quests ask for these levels, which the seed puts only far away.
    putSite(nearHome(-2, 0), lairSite(1, 3, 1));
    putSite(nearHome(-2, -2), lairSite(2, 6, 2));
}

void foundAlliances() {
    foundAlliance(Wolves, "Silver Wolves", 1).description = "We hunt together. All are welcome.";
    foundAlliance(IronPact, "Iron Pact", 2).recruiting = Alliance::Recruiting::ByApplication;
    foundAlliance(FullHouse, "Full House", 3);
    foundAlliance(LostBanner, "Lost Banner", 4);
    foundAlliance(HighTable, "High Table", 5).powerRequired = 100000;
}

void enthrone(Player& king) {
    crown(&king);
    // A garrison is posted only for a rival and only while the wonder has none, so repeated
    // crownings do not pile up troops there.
    if (king.isRival() && wonderGarrison().empty()) post(king, {ArmyStatus::AtWonder}, squadOf(king));
}

void createKingdom() {
    layOutLand();
    // Has to come before the rivals are placed, since joining needs an alliance that can be found.
    foundAlliances();
    for (const Rival& script : kRivals) {
        Player& player = rivalNamed(script.nickname, script.level);
        player.country = script.country;
        if (script.offset) player.moveTo(nearHome(script.offset->row, script.offset->column));
        // Rivals with kNone find no alliance and stay free, which lets Pip and Rowan apply to one
        // later.
        if (Alliance* alliance = findAlliance(script.alliance)) joinAlliance(player, *alliance);
    }
    // Done after the members have joined, because the first to join would otherwise be the leader.
    // It leaves an alliance that has a member but nobody in charge.
    findAlliance(LostBanner)->leaderId = kNone;
    findAlliance(LostBanner)->chancellors.clear();
    // Leaves Wat ten troops of a single kind. His squad must not be empty at this point, as its
    // first entry is read unchecked.
    rival("Wat").troops = {{squadOf(rival("Wat")).begin()->first, {.amount = 10}}};
    rival("Gwen").lastLogin = now() - 3 * kHour;
    rival("Isolde").hero.captor = rival("Percival").id;
    rival("Isolde").hero.capturedAt = now();
    // Half a squad, 10 of each kind, camps next to the home cell; the squad for the wonder is
    // drawn afterwards from those still at home.
    post(rival("Mordred"), {ArmyStatus::Camped, nearHome(1, 1)}, squadOf(rival("Mordred"), kSquad / 2));
    enthrone(rival("Mordred"));

    say(rival("Percival"), roomOf(rival("Percival"), false), "The wonder will not stay with the Iron Pact for long.");
    say(rival("Aldric"), roomOf(rival("Aldric"), false), "The Silver Wolves are looking for new members!");
    say(rival("Gwen"), roomOf(rival("Gwen"), true), "Ask for help whenever you build.");
}

/// It has a filled slot, an empty one and locked ones.
Marching startRally(Player& leader, Millis gathering) {
    // Mordred is the usual target; a leader allied with him attacks Percival instead, so a rally
    // never goes against Mordred's own side.
    const Player& target = rival(areAllies(leader, rival("Mordred")) ? "Percival" : "Mordred");
    const March plan{
        .purpose = Purpose::AttackCity, .destination = target.city(), .targetId = target.id, .rally = gathering};
    const Marching rally = startMarch(leader, plan, squadOf(leader));
    // The first scripted ally takes slot 1 and the loop ends, which leaves the remaining slots as
    // startMarch made them. Real players are skipped, so their troops are not sent without their
    // doing.
    for (Player* ally : alliesOf(leader)) {
        if (!ally->isRival()) continue;
        rally->slots[1].holder = ally->id;
        dispatch(*ally, rally->troops[ally->id] = squadOf(*ally));
        break;
    }
    return rally;
}

/// Keeps something to see on the map and on the war pages, however long nobody has played.
void stir(Player& player) {
    // Each sign-in sets both shields to three days from now, so Morgana's city stays shielded
    // while people play.
    for (const char* shield : {"anti_attack", "anti_scout"}) rival("Morgana").effects[shield] = {1, now() + 3 * kDay};
    // The isOut checks here and below keep a sign-in from starting a second march while the first
    // is still under way.
    if (Player& isolde = rival("Isolde"); !isOut(isolde, Purpose::Harvest))
        startMarch(isolde, {.purpose = Purpose::Harvest, .destination = nearHome(2, -3), .go = kHour}, squadOf(isolde));
    if (!isOut(rival("Mordred"), Purpose::AttackCity)) raid(rival("Mordred"), rival("Gwen"), kLongWay);
    if (!isOut(rival("Aldric"), Purpose::AttackCity)) startRally(rival("Aldric"), kHour);
    // Comes after the marches above, so the badges are worked out with them in place.
    updateArmyBadges(player);
    updateAffairsBadge(player);
}

void welcome(Player& player) {
    // The first player to register gets the home cell; later ones find it taken and stay where
    // they are.
    if (isVacant(homeCell())) player.moveTo(homeCell());
    deliver(player, {.usage = Usage::Reward,
                     .title = "Welcome to Valdrune",
                     .content = "May this help you raise your city.",
                     .rewards = {rewardOf(status::Gold, 50), rewardOf(item::Teleport, 1)}});
}

void rivalsApply(AllianceId id, std::int64_t = 0) {
    Alliance* alliance = findAlliance(id);
    // Runs both directly and from an alarm, so the alliance may no longer exist. Members and
    // present applicants are skipped, and a second run adds nobody twice.
    for (const char* nickname : {"Pip", "Rowan"})
        if (const Player& applicant = rival(nickname);
            alliance && !allianceOf(applicant) && std::ranges::count(alliance->applicants, applicant.id) == 0)
            alliance->applicants.push_back(applicant.id);
}

/// A founder gets applicants; anybody else a gift from a scripted ally, unless one is still there to claim.
void greetMember(Player& player) {
    // Rivals join alliances as well, and without this they would set off applications and gifts
    // among themselves.
    if (player.isRival()) return;
    Alliance& alliance = *allianceOf(player);
    const std::vector<Player*> allies = alliesOf(player);
    // The alarm carries the alliance's id and not a reference, because rivalsApply looks it up
    // again a minute later.
    if (alliance.leaderId == player.id) setAlarm(now() + kMinute, kRivalsApply, alliance.id);
    // The gift comes in the name of the first ally, so that one must be scripted. Expired gifts do
    // not count as still there.
    if (!allies.empty() && allies.front()->isRival()
        && std::ranges::none_of(alliance.gifts, [](const Gift& gift) { return gift.expiresAt > now(); }))
        addGift(alliance, allies.front()->nickname, 2);
}

void rivalRecovers(PlayerId rivalId, PlayerId attackerId) {
    Player& player = *findPlayer(rivalId);
    const Player& attacker = *findPlayer(attackerId);
    growCity(player, strongholdLevel(player));
    // The city is restored in any case, but the rival strikes back only at a real player who is
    // not an ally and has no march coming already.
    if (!attacker.isRival() && !areAllies(player, attacker) && marchesAgainst(attacker).empty())
        raid(player, attacker, 5 * kMinute);
}

/// Gives the wonder a held title besides the king's, and an enemy on the way.
void stageReign(Player& king) {
    enthrone(king);
    // Takes the entry at index 1 of the titles for Gwen, unless she is the one being crowned.
    if (const Element* title = tables::file("wonder_params.xml").at("wonder_title", 1);
        title && &king != &rival("Gwen"))
        rival("Gwen").wonderTitle = title->id;
    // Percival sets out only if no march on the wonder is under way and he is not the king's ally.
    if (Player& enemy = rival("Percival"); marchesOnWonder().empty() && !areAllies(enemy, king))
        startMarch(enemy, {.purpose = Purpose::AttackWonder, .go = kLongWay}, squadOf(enemy));
}

void developAlliance(Player& player, Alliance& wolves) {
    addGift(wolves, "Gwen", 0, 0);
    joinAlliance(player, wolves);
    // The player takes the lead from Aldric, who is then made chancellor, so the order of the two
    // ranks matters.
    setRank(wolves, player, Rank::Leader);
    if (areAllies(player, rival("Aldric"))) setRank(wolves, rival("Aldric"), Rank::Chancellor);
    rivalsApply(wolves.id);
    if (Order* upgrade = findOrder(player, OrderType::Building)) upgrade->askedForHelp = true;
    player.amounts[status::Loyalty] = 1000;
    creditLoyalty(player, 300);

    const std::vector<Player*> allies = alliesOf(player);
    // Each scripted ally with troops at home stations the first kind of its squad in the player's
    // city.
    for (Player* ally : allies)
        if (const TroopCounts squad = squadOf(*ally); ally->isRival() && !squad.empty())
            post(*ally, {.status = ArmyStatus::InCity, .hostId = player.id}, {*squad.begin()});
    stageReign(rival("Aldric"));
}

void develop(Player& player) {
    // Alliance matters are staged once: a player who already belongs to an alliance keeps it. The
    // friend and block lists below are replaced each time.
    if (Alliance* wolves = findAlliance(Wolves); wolves && !allianceOf(player)) developAlliance(player, *wolves);
    player.friends = {rival("Aldric").id, rival("Gwen").id};
    player.blocked = {rival("Morgana").id};
    fillMailboxes(player, rival("Aldric"), rival("Mordred"));
}

void makeKing(Command&, Player& player) {
    if (Alliance* wolves = findAlliance(Wolves); wolves && !allianceOf(player)) joinAlliance(player, *wolves);
    stageReign(player);
    // Moves the start of the reign back by the whole time a victory takes, so that the required
    // time has already passed.
    state().wonder.heldSince -= timeToWinWonder();
}

void giveWonder(Command&, const std::string& nickname) {
    if (nickname == "none") return crown(nullptr);
    enthrone(rival(nickname));
}

void sendAttack(Command&, Player& player, std::optional<Millis> way, const std::optional<std::string>& nickname) {
    // Without arguments it is Mordred with an hour on the way. Zero and negative times become 1
    // millisecond, so the march still has a way to go.
    raid(rival(nickname.value_or("Mordred")), player, std::max<Millis>(1, way.value_or(kHour)));
}

void callRally(Command& command, Player& player, std::optional<Millis> gathering) {
    const std::vector<Player*> allies = alliesOf(player);
    if (allies.empty()) return command.fail("the player has no ally");
    // The last ally leads the rally, not the player, so the player sees it as somebody else's to
    // join. The order's id is the command's answer.
    command.say(startRally(*allies.back(), std::max<Millis>(1, gathering.value_or(kHour))).order->id);
}

void pitchCamp(Command& command, Player& player, int row, int column) {
    // Row and column are map coordinates, unlike the offsets that nearHome takes.
    if (!isVacant({row, column})) return command.fail("that cell is not vacant");
    post(player, {ArmyStatus::Camped, {row, column}}, squadOf(player));
}

void sendToLair(Command&, Player& player) {
    waitAtLair(player);
}

} // namespace

void raid(Player& rival, const Player& target, Millis way) {
    // The army stays at the city for as long as the fight is shown.
    const Millis fight = tables::game().number("combat_ani_duration");
    startMarch(
        rival,
        {.purpose = Purpose::AttackCity, .destination = target.city(), .targetId = target.id, .go = way, .stay = fight},
        squadOf(rival));
}

void provoke(const Player& rival, const Player& attacker) {
    // Passes ids, since the alarm goes off half an hour later and rivalRecovers has to look both
    // players up again.
    setAlarm(now() + kRecovery, kRivalRecovers, rival.id, attacker.id);
}

void waitAtLair(Player& player) {
    const March plan{.purpose = Purpose::Lair, .destination = nearestLair(), .stay = kWaitAtLair};
    const Marching march = startMarch(player, plan, squadOf(player));
    // Takes the time of the way off the order's end, as if the march had already been walked. The
    // end was set by startMarch, so reschedule has to follow the change, and the pushes come after
    // both to show the new time.
    march.order->end -= march->go;
    reschedule(march);
    pushOrderChange(player, *march.order);
    pushTroops(player);
}

void installKingdom() {
    // The names must be the ones given to setAlarm. Each alarm hands its function two numbers,
    // which is why rivalsApply has a second parameter it does not use.
    onAlarm(kRivalRecovers, rivalRecovers);
    onAlarm(kRivalsApply, rivalsApply);

    command("king", makeKing);
    command("wonder NICKNAME|none", giveWonder);
    command("attack [MILLISECONDS [NICKNAME]]", sendAttack);
    command("rally [MILLISECONDS]", callRally);
    command("camp ROW COLUMN", pitchCamp);
    command("lair", sendToLair);
    hooks().worldCreated.add(createKingdom);
    hooks().registered.add(welcome);
    hooks().signingIn.add(stir);
    hooks().joinedAlliance.add(greetMember);
    hooks().developed.add(develop);
}

} // namespace standin
