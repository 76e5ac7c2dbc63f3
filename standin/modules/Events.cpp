/// The gold card, the random events, which start afresh whenever their duration has passed, and the global ranking.

#include "standin/core/Clock.h"
#include "standin/modules/Modules.h"
#include "standin/modules/Progress.h"
#include "standin/rules/Hooks.h"
#include "standin/rules/Players.h"
#include "standin/rules/Records.h"

#include <algorithm>
#include <utility>

namespace standin {
namespace {

/// What a random event gives points for. The client has a picture and a text for each.
enum Activity { Build, Research, Train, Harvest, Hunt, Fight };

// One row for each deed that scores: its name without any suffix, the activity it belongs to and
// the points for doing it once.
struct Scoring {
    std::string_view deed;
    Activity activity;
    Amount points;
};

constexpr Scoring kScorings[] = {{"building_level_up", Build, 50}, {"research_level_up", Research, 50},
                                 {"train_troop", Train, 1},        {"build_trap", Train, 1},
                                 {"harvest", Harvest, 50},         {"attack_lair_level", Hunt, 100},
                                 {"attack_player", Fight, 100}};

struct Tier {
    Amount score;
    Amount gold;
};
// Each tier pays on its own, so a score of 4000 has earned 10 + 30 + 80 = 120 gold. takePart
// relies on the first being the lowest.
constexpr Tier kTiers[] = {{500, 10}, {1500, 30}, {4000, 80}};

constexpr std::size_t kRanksShown = 20;
constexpr int kStarted = 0;

using Ranking = std::vector<std::pair<Amount, std::int64_t>>; ///< Scores with a player's or an alliance's id.

bool isForAlliances(const Element& event) {
    return event.text("type") == "random_alliance";
}
bool isRandom(const Element& event) {
    return event.text("type") == "random_self" || isForAlliances(event);
}
bool isGoldCard(const Element& event) {
    return event.text("type") == "gold_card";
}

std::vector<const Element*> eventsWhere(bool (*test)(const Element&)) {
    std::vector<const Element*> events = tables::events().all("event");
    std::erase_if(events, [&](const Element* event) { return !test(*event); });
    return events;
}

// Null for an unknown id and for an event of another type, so callers refuse both in the same way.
const Element* findRandomEvent(int id) {
    const Element* event = tables::events().find("event", id);
    return event && isRandom(*event) ? event : nullptr;
}

// At least a minute, which also keeps the divisions by this length from dividing by zero.
Millis lengthOf(const Element& event) {
    return std::max(kMinute, event.number("duration"));
}
// Rounds are counted from the clock's zero, so no start needs to be stored and all players share
// them. With a duration of an hour, two and a half hours fall in round 2.
Amount roundOf(const Element& event) {
    return now() / lengthOf(event);
}

std::vector<Activity> activitiesOf(const Element& event) {
    if (isForAlliances(event)) return {Build, Research, Train, Harvest, Hunt, Fight};
    // An event for single players takes one half of the activities: an odd param the first three,
    // an even one the others.
    if (event.number("param") % 2 == 1) return {Build, Research, Train};
    return {Harvest, Hunt, Fight};
}

/// Rivals do nothing, so their power stands in for their deeds.
Amount ownScore(const Player& player, const Element& event) {
    if (player.isRival()) return powerOf(player) / 2;
    // A score from an earlier round counts as 0 even before joinRounds erases it, so rankings are
    // right for players who have not been active since.
    return valueOf(player.events.rounds, event.id) == roundOf(event) ? valueOf(player.events.scores, event.id) : 0;
}

Amount globalScore(const Player& player) {
    return player.isRival() ? 3 * powerOf(player) : amountOf(player, status::GlobalEventProgress);
}

/// Starts the player's score afresh in every event that has begun a new round.
void joinRounds(Player& player) {
    for (const Element* event : eventsWhere(isRandom)) {
        // Stores the current round and compares the one that was there before, so a second call in
        // the same round changes nothing and pushes nothing.
        if (std::exchange(player.events.rounds[event->id], roundOf(*event)) == roundOf(*event)) continue;
        player.events.scores.erase(event->id);
        player.events.hasNews = true;
        push(player, Push::RandomEventStatus, Writer().i32(event->id).i32(kStarted));
    }
}

/// A tier pays as soon as it is reached.
void score(Player& player, const std::string& deed, Amount times) {
    // Only the part before the colon is looked up: "attack_lair_level:7" scores as
    // "attack_lair_level". A deed without a colon is taken whole.
    const Scoring* scoring = std::ranges::find(kScorings, deed.substr(0, deed.find(':')), &Scoring::deed);
    if (scoring == std::end(kScorings) || player.isRival()) return;
    const Amount points = scoring->points * times;
    add(player, status::GlobalEventProgress, points);
    // Must run before points are added, or they would land on the score of a finished round.
    joinRounds(player);
    for (const Element* event : eventsWhere(isRandom)) {
        if (isForAlliances(*event) && player.allianceId == kNone) continue;
        if (std::ranges::count(activitiesOf(*event), scoring->activity) == 0) continue;
        // The new score; reached - points is the old one. A tier pays if it lies above the old
        // score and not above the new one: going from 450 to 1650 passes 500 and 1500 and pays
        // both 10 and 30 gold.
        const Amount reached = player.events.scores[event->id] += points;
        for (const Tier& tier : kTiers)
            if (reached - points < tier.score && tier.score <= reached)
                Notices(player).add(status::Gold, tier.gold).push();
    }
}

// Claims are counted against days, not dates, so a day without a claim is not lost; it only moves
// the end of the card back.
bool hasCardReward(const Player& player) {
    const EventProgress& events = player.events;
    return events.goldCardClaims < events.goldCardDays && events.goldCardClaimDay != today();
}

void writeEvents(Writer& out, const Player& player) {
    const EventProgress& events = player.events;
    const std::vector<const Element*> cards = eventsWhere(isGoldCard);
    const std::vector<const Element*> randoms = eventsWhere(isRandom);
    out.count(cards.size() + randoms.size());
    for (const Element* card : cards) {
        // Once all days are claimed, the card stays in the list with zeros for its progress.
        const bool running = events.goldCardClaims < events.goldCardDays;
        out.i32(card->id).flag(hasCardReward(player)).i64(running ? events.goldCardClaims : 0);
        out.i64(running ? events.goldCardDays : 0).i64(card->number("sub_param"));
    }
    for (const Element* event : randoms) {
        constexpr int kRunning = 0;
        out.i32(event->id).flag(false).i64(ownScore(player, *event)).i64(kRunning);
        // The time left in the round: for an hour's duration at 150 minutes, 60 - 150 % 60 = 30
        // minutes.
        out.i64(lengthOf(*event) - now() % lengthOf(*event));
    }
    out.flag(false); // No event is pinned to the front.
}

void list(Call& call, Player& player) {
    // Asking for the list counts as seeing the news. The status then differs from the one last
    // told, which the next pushChange notices.
    player.events.hasNews = false;
    writeEvents(call.out, player);
}

void writeStatusAndList(Writer& out, Player& player) {
    writeEventStatus(out, player);
    writeEvents(out, player);
}

void claim(Call& call, Player& player, int eventId) {
    const Element* card = tables::events().find("event", eventId);
    // The order matters: the card may be null and must be tested before it is used.
    if (!card || !isGoldCard(*card) || !hasCardReward(player)) return call.fail(Reason::NotEnough);
    ++player.events.goldCardClaims;
    // Set before the status and the list are written, so that both already show today's reward as
    // taken.
    player.events.goldCardClaimDay = today();
    grant(call.out, player, rewardsOf(*card));
    writeStatusAndList(call.out, player);
}

// A refused claim means that the client's view is out of date, so it gets the current one.
void claimTail(Call& call, Player& player) {
    if (call.failedWith(Reason::NotEnough)) writeStatusAndList(call.out, player);
}

void describe(Call& call, Player& player, int eventId) {
    const Element* event = findRandomEvent(eventId);
    if (!event) return call.fail(Reason::NotFound);
    const std::vector<Activity> activities = activitiesOf(*event);
    call.out.i64(ownScore(player, *event)).count(activities.size());
    for (const Activity activity : activities) call.out.i32(activity);
    call.out.count(std::size(kTiers));
    // All the scores come first and then all the rewards, both in the order of the tiers, so the
    // client can match them by position.
    for (const Tier& tier : kTiers) call.out.i64(tier.score);
    for (const Tier& tier : kTiers) writeRewards(call.out, {rewardOf(status::Gold, tier.gold)});
}

// Sorts by score and, for equal scores, by the higher id. The minimum keeps a short ranking from
// being padded with empty entries.
Ranking topOf(const std::map<std::int64_t, Amount>& scores) {
    Ranking ranking;
    for (const auto& [id, points] : scores) ranking.emplace_back(points, id);
    std::ranges::sort(ranking, std::greater());
    ranking.resize(std::min(ranking.size(), kRanksShown));
    return ranking;
}

/// Beside each rank stands what its score has earned.
void rankRandomEvent(Call& call, Player&, int eventId) {
    const Element* event = findRandomEvent(eventId);
    if (!event) return call.fail(Reason::NotFound);
    std::map<std::int64_t, Amount> scores;
    for (const Player* player : allPlayers()) {
        // For an alliance event the members' scores add up under the alliance's id. Players
        // without an alliance are left out, and if no hook can write an alliance, the ranking
        // stays empty.
        const std::int64_t id = isForAlliances(*event) ? player->allianceId : player->id;
        if (id != kNone && (!isForAlliances(*event) || hooks().writeAllianceEntry))
            scores[id] += ownScore(*player, *event);
    }
    const Ranking ranking = topOf(scores);
    call.out.count(ranking.size());
    for (const auto& [points, id] : ranking) {
        call.out.i64(points);
        if (isForAlliances(*event))
            hooks().writeAllianceEntry(call.out, id);
        else
            writeBasic(call.out, *findPlayer(id));
        Amount gold = 0;
        // Adds up every tier reached: 1600 points give 10 + 30 = 40 gold.
        for (const Tier& tier : kTiers) gold += points >= tier.score ? tier.gold : 0;
        writeRewards(call.out, gold > 0 ? Rewards{rewardOf(status::Gold, gold)} : Rewards());
    }
}

void rankGlobalEvent(Call& call, Player& player) {
    std::map<std::int64_t, Amount> scores;
    for (const Player* other : allPlayers()) scores[other->id] = globalScore(*other);
    const Ranking ranking = topOf(scores);
    // The player's own score goes first, as the player may be missing from the ranks shown.
    call.out.i64(globalScore(player)).count(ranking.size());
    for (const auto& [points, id] : ranking) {
        writeBasic(call.out, *findPlayer(id));
        call.out.i64(points);
    }
}

void pushChange(Player& player) {
    joinRounds(player);
    // A copy, because writeEventStatus overwrites the stored status. Comparing afterwards without
    // it would never find a change.
    const std::string told = player.toldEventStatus;
    Writer body;
    writeEventStatus(body, player);
    if (body.bytes() != told) push(player, Push::EventStatus, body);
}

/// A gold card with today's reward waiting, and the first tier of every random event.
void takePart(Player& player) {
    // Must come first: it erases the scores of a finished round, and would otherwise later wipe
    // those set below.
    joinRounds(player);
    player.events.goldCardDays += 30;
    // Gives 500 + 100 = 600 points, past the first tier and short of the second. Set directly and
    // not through score, so no gold is paid.
    for (const Element* event : eventsWhere(isRandom)) player.events.scores[event->id] = kTiers[0].score + 100;
    player.amounts[status::GlobalEventProgress] = 2000;
}

} // namespace

// Stores the very bytes it sends. Each reply or push that carries the status through here thus
// updates what pushChange compares with, and the same status is not pushed again.
void writeEventStatus(Writer& out, Player& player) {
    out.raw(player.toldEventStatus = Writer().flag(hasCardReward(player)).flag(player.events.hasNews).bytes());
}

void installEvents() {
    handle(40803, list);
    handle(40804, claim, claimTail);
    handle(40805, describe);
    handle(40806, rankRandomEvent);
    handle(40807, rankGlobalEvent);

    hooks().signingIn.add(joinRounds);
    hooks().changed.add(pushChange);
    hooks().deed.add(score);
    hooks().developed.add(takePart);
}

} // namespace standin
