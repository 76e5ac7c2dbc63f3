/// The campaigns: progress, level runs, auto-runs and chests.

#include "standin/core/Control.h"
#include "standin/modules/Modules.h"
#include "standin/modules/Progress.h"
#include "standin/rules/Hooks.h"
#include "standin/rules/Players.h"
#include "standin/rules/Records.h"
#include "standin/rules/Runs.h"

#include <algorithm>
#include <utility>

namespace standin {
namespace {

// How many chests a campaign gives at most. claimChest also stops at the end of the campaign's own
// reward list, whichever comes first.
constexpr int kChests = 3;
// querySources applies this after filtering, so the client gets the first eight levels that fit,
// in table order.
constexpr std::size_t kMostSources = 8;

// Flattens the campaigns into one list in table order. isOpen relies on this: the last level of
// one campaign is directly followed by the first level of the next. The pointers are those of the
// table's elements, so they can be compared with the ones that other lookups return.
std::vector<const Element*> allLevels() {
    std::vector<const Element*> levels;
    for (const Element* campaign : tables::campaigns().all("campaign"))
        for (const Element* level : campaign->all("level")) levels.push_back(level);
    return levels;
}

int rankOf(const Player& player, int levelId) {
    return valueOf(player.campaign.ranks, levelId);
}

/// A level opens when the one before it has been cleared.
bool isOpen(const Player& player, const Element* level) {
    // The search goes by pointer, so a null level is not found and counts as closed; attack relies
    // on that. The test for the first level must come before found[-1], which would otherwise
    // reach in front of the list.
    const std::vector<const Element*> levels = allLevels();
    const auto found = std::ranges::find(levels, level);
    return found != levels.end() && (found == levels.begin() || rankOf(player, found[-1]->id) > 0);
}

// A level's rank is its number of stars, so ranks of 3, 1 and 0 make 4 stars.
int starsIn(const Player& player, const Element& campaign) {
    int stars = 0;
    for (const Element* level : campaign.all("level")) stars += rankOf(player, level->id);
    return stars;
}

// Only clears count, not attempts: attack checks this limit, but the count rises in countClear,
// once the run is reported.
bool hasRunsLeft(const Player& player, const Element& level) {
    return valueOf(player.campaign.clearsToday, level.id) < level.number("clear_times_max");
}

// The best rank is kept: a clear with one star after one with three leaves three. The deed carries
// the level's id after a colon.
void countClear(Player& player, int levelId, int rank) {
    ++player.campaign.clearsToday[levelId];
    player.campaign.ranks[levelId] = std::max(rank, rankOf(player, levelId));
    recordDeed(player, "attack_campaign_level:" + std::to_string(levelId));
}

// Both queryLevels and querySources send levels in this form, so a changed field or order changes
// both replies.
void writeLevel(Writer& out, const Player& player, const Element& level) {
    out.i32(valueOf(player.campaign.clearsToday, level.id)).i32(rankOf(player, level.id)).flag(isOpen(player, &level));
}

void queryCampaigns(Call& call, Player& player) {
    writeCampaigns(call.out, player);
}

void queryLevels(Call& call, Player& player, int campaignId) {
    const Element* campaign = tables::campaigns().find("campaign", campaignId);
    if (!campaign) return call.fail(Reason::NotFound);
    writeStatus(call.out, player, status::Energy);
    // The index of the last claimed chest: two claimed chests give 1, none gives -1. claimChest
    // numbers its chest in the same way.
    call.out.i32(valueOf(player.campaign.chests, campaignId) - 1);
    for (const Element* level : campaign->all("level")) writeLevel(call.out, player, *level);
}

/// Its reply has no fields.
void queryDropLevels(Call&, Player&) {}

void querySources(Call& call, Player& player, int kind, int targetId) {
    std::vector<const Element*> levels = allLevels();
    std::erase_if(levels,
                  [&](const Element* level) { return !mayDrop(*level, static_cast<Reward::Kind>(kind), targetId); });
    // Without the minimum, a list shorter than the limit would be padded with null pointers, which
    // the loop below dereferences.
    levels.resize(std::min(levels.size(), kMostSources));
    writeStatus(call.out, player, status::Energy);
    call.out.count(levels.size());
    for (const Element* level : levels) writeLevel(call.out.i32(level->id), player, *level);
}

// Clears today's count and leaves the rank alone. The item is taken only after both checks have
// passed.
void resetLevel(Call& call, Player& player, int levelId) {
    if (!tables::level(levelId)) return call.fail(Reason::NotFound);
    if (!has(player, item::LevelReset, 1)) return call.fail(Reason::NotEnough);
    player.campaign.clearsToday.erase(levelId);
    Notices(player).add(item::LevelReset, -1).push();
}

void attack(Call& call, Player& player, int levelId, const TroopCounts& troops) {
    const Element* level = tables::level(levelId);
    // The level may be null here. isOpen must come first, because its refusal keeps a null level
    // from being dereferenced.
    if (!isOpen(player, level) || strongholdLevel(player) < level->number("stronghold_level"))
        return call.fail(Reason::NoRight);
    if (!hasRunsLeft(player, *level)) return call.fail(Reason::OutOfRange);
    if (!hasTroops(player, troops)) return call.fail(Reason::NotFound);
    if (troops.empty() || totalOf(troops) > marchSize(player)) return call.fail(Reason::Limit);
    // Paid last, so that a refusal by the checks above costs no energy.
    if (!spend(player, status::Energy, level->number("energy"))) return call.fail(Reason::NotEnough);

    writeStatus(call.out, player, status::Energy);
    // The planned run is kept for report to settle. A run that is still waiting for its report is
    // replaced.
    writeRun(call.out, player, player.campaign.run.emplace(planRun(*level)), troops);
}

// Adds to a refusal what the client needs for that reason: the missing troop, or the current
// energy. Other reasons add nothing.
void attackTail(Call& call, Player& player, int /*levelId*/, const TroopCounts& troops) {
    if (call.failedWith(Reason::NotFound)) writeMissingTroop(call.out, player, troops);
    if (call.failedWith(Reason::NotEnough) || call.failedWith(Reason::OutOfRange))
        writeStatus(call.out, player, status::Energy);
}

/// A report comes only from the top stair, so it earns at least one star.
void report(Call& call, Player& player, const RunReport& report) {
    if (!player.campaign.run) return call.fail(Reason::AlreadyDone);
    // Taking the run away before it is settled means that a repeated report finds none and cannot
    // be paid twice.
    const Run run = *std::exchange(player.campaign.run, {});
    // Starts at the top and drops a rank while the score misses that rank's threshold, stored at
    // index rank - 1. With thresholds of 50 for rank 2 and 80 for rank 3, a score of 60 fails the
    // 80, passes the 50 and ends at 2.
    int rank = kTopRank;
    while (rank > 1 && report.score < tables::campaigns().numberAt("campaign_rank_threshold", rank - 1)) --rank;
    countClear(player, run.levelId, rank);

    Notices notices(player);
    // The argument is evaluated first: settleRun gets the notices, its result is written, and the
    // notices follow it.
    notices.write(call.out.i64(settleRun(player, run, report, notices)));
    writeHeroProgress(call.out, player);
}

// Settles a whole run in one request, for levels already cleared with the top rank. The ticket is
// checked before the energy is spent and taken after it, so a refusal costs neither.
void autoRun(Call& call, Player& player, int levelId) {
    const Element* level = tables::level(levelId);
    if (!level || rankOf(player, levelId) < kTopRank) return call.fail(Reason::NoRight);
    if (!hasRunsLeft(player, *level)) return call.fail(Reason::OutOfRange);
    if (!has(player, item::AutoRunTicket, 1)) return call.fail(Reason::WrongState);
    if (!spend(player, status::Energy, level->number("energy"))) return call.fail(Reason::NotEnough);
    add(player, item::AutoRunTicket, -1);
    countClear(player, levelId, kTopRank);

    writeItem(call.out, player, item::AutoRunTicket);
    writeStatus(call.out.i32(player.campaign.clearsToday[levelId]), player, status::Energy);
    // This run stays local, so a run from attack that awaits its report is left untouched.
    const Run run = planRun(*level);
    Notices notices(player);
    notices.write(call.out.i64(settleRun(player, run, perfectReport(run), notices)));
    writeRewards(call.out, run.drops);
    writeHeroProgress(call.out, player);
}

void autoRunTail(Call& call, Player& player) {
    // OutOfRange sends both energy and tickets, NotEnough only the energy, WrongState only the
    // tickets. NoRight sends nothing.
    const bool energy = call.failedWith(Reason::NotEnough) || call.failedWith(Reason::OutOfRange);
    const bool tickets = call.failedWith(Reason::WrongState) || call.failedWith(Reason::OutOfRange);
    if (energy) writeStatus(call.out, player, status::Energy);
    if (tickets) writeItem(call.out, player, item::AutoRunTicket);
    if (energy || tickets) writeHeroProgress(call.out, player);
}

void claimChest(Call& call, Player& player, int campaignId) {
    const Element* campaign = tables::campaigns().find("campaign", campaignId);
    if (!campaign) return call.fail(Reason::NotFound);
    const Rewards chests = rewardsOf(*campaign, "campaign_reward");
    // The number of chests claimed so far is also the index of the next one, so chests can only be
    // claimed in order. It is read before the counter rises and still names the right chest in the
    // lines below.
    const int chest = valueOf(player.campaign.chests, campaignId);
    if (chest >= kChests || chest >= std::ssize(chests)) return call.fail(Reason::AlreadyDone);
    if (starsIn(player, *campaign) < tables::campaigns().numberAt("campaign_reward_threshold", chest))
        return call.fail(Reason::NotEnough);
    ++player.campaign.chests[campaignId];
    grant(call.out, player, {chests[chest]});
    call.out.i32(chest);
}

/// The levels before it count as cleared.
void setStars(Command& command, Player& player, int levelId, int stars) {
    if (!tables::level(levelId) || stars < 0 || stars > kTopRank) return command.fail("no such level or rank");
    // Levels before the target get at least one star and keep a better rank; later levels are not
    // touched.
    for (const Element* level : allLevels()) {
        if (level->id == levelId) break;
        player.campaign.ranks[level->id] = std::max(1, rankOf(player, level->id));
    }
    // Set outright, so a rank can also go down. With 0 stars the following level closes again.
    player.campaign.ranks[levelId] = stars;
}

// The two words are tried before the hexadecimal form. Text that is none of the three marks the
// command's input as bad.
void chooseFloors(Command& command, const std::string& kind) {
    if (kind == "deadly") return setNextFloors(Floors::Deadly);
    if (kind == "showcase") return setNextFloors(Floors::Showcase);
    if (const std::optional<std::string> bytes = fromHex(kind)) return setNextFloors(*bytes);
    command.in.setBad();
}

/// The first campaign is cleared, its first half with three stars.
void clearFirstCampaign(Player& player) {
    const Element* first = tables::campaigns().at("campaign", 0);
    if (!first) return;
    int cleared = 0;
    // The counter is compared before it rises, so the levels at index 0, 1 and 2 get the top rank
    // and each later one gets a single star.
    for (const Element* level : first->all("level")) player.campaign.ranks[level->id] = cleared++ < 3 ? kTopRank : 1;
}

} // namespace

// A campaign counts as open when its first level is open.
void writeCampaigns(Writer& out, const Player& player) {
    const std::vector<const Element*> campaigns = tables::campaigns().all("campaign");
    out.count(campaigns.size());
    for (const Element* campaign : campaigns)
        out.i32(campaign->id).i32(starsIn(player, *campaign)).flag(isOpen(player, campaign->at("level", 0)));
}

void installCampaign() {
    handle(40358, querySources);
    handle(40451, queryCampaigns);
    handle(40452, queryLevels);
    handle(40453, queryDropLevels);
    handle(40454, resetLevel);
    // The last argument is the tail, which adds fields to a refused reply according to its reason.
    handle(40455, attack, attackTail);
    handle(40456, report, staleReportTail);
    handle(40457, autoRun, autoRunTail);
    handle(40458, claimChest);

    command("stars LEVEL_ID STARS", setStars);
    query("floors deadly|showcase|HEX", chooseFloors);
    hooks().developed.add(clearFirstCampaign);
}

} // namespace standin
