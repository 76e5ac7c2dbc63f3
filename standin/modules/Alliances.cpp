/// Founding, joining, running and leaving an alliance.

#include "standin/core/Clock.h"
#include "standin/core/Control.h"
#include "standin/core/Text.h"
#include "standin/modules/Modules.h"
#include "standin/rules/Hooks.h"
#include "standin/rules/Membership.h"
#include "standin/rules/Players.h"
#include "standin/rules/Post.h"
#include "standin/rules/Records.h"
#include "standin/state/State.h"

#include <algorithm>

namespace standin {
namespace {

constexpr const char* kRivalAccepts = "rival accepts";
constexpr const char* kRivalAnswers = "rival answers";
constexpr Millis kRivalDelay = kMinute;
constexpr Millis kOnline = -1;

/// The player's alliance if the player's rank in it is high enough; otherwise the call fails.
Alliance* allianceFor(Call& call, const Player& player, Rank needed = Rank::Member) {
    Alliance* alliance = allianceOf(player);
    if (!alliance) {
        call.fail(Reason::NotFound);
    } else if (const Rank rank = rankIn(*alliance, player);
               needed != Rank::Member && rank != needed && rank != Rank::Leader) {
        call.fail(Reason::NoRight);
    }
    return call.failure ? nullptr : alliance;
}

void writeEntry(Writer& out, AllianceId id) {
    static const Alliance kGone;
    const Alliance& alliance = findAlliance(id) ? *findAlliance(id) : kGone;
    const Player* leader = findPlayer(alliance.leaderId);
    out.i64(id).i32(alliance.portrait).str(alliance.name).i32(alliance.level).flag(leader != nullptr);
    if (leader) writeBasic(out, *leader);
    out.count(membersOf(alliance).size()).i32(alliance.recruiting).i64(alliance.powerRequired);
}

void writeHeader(Writer& out, const Alliance& alliance, const Player& member) {
    out.i64(alliance.id).i32(alliance.portrait).str(alliance.name).str(alliance.description);
    out.count(membersOf(alliance).size()).i32(alliance.level).i64(alliance.exp);
    writeAffairs(out.i32(alliance.recruiting).i64(alliance.powerRequired), member);
}

/// A rival that was given no last login is always there.
Millis timeAway(const Player& member) {
    return connectionOf(member) || (member.isRival() && member.lastLogin == 0) ? kOnline : now() - member.lastLogin;
}

void writeHome(Writer& out, const Alliance& alliance, const Player& viewer) {
    writeHeader(out, alliance, viewer);
    const std::vector<Player*> members = membersOf(alliance);
    out.count(members.size());
    for (const Player* member : members) {
        writeBasic(out, *member);
        out.i64(member->loyaltyEarned).i64(timeAway(*member)).i64(powerOf(*member));
    }
    out.i64(alliance.leaderId).count(alliance.chancellors.size());
    for (const PlayerId id : alliance.chancellors) out.i64(id);
}

std::optional<Reason> whyNotName(const std::string& name) {
    if (name.empty() || characterCount(name) > tables::game().number("alliance_name_length_max")) return Reason::Limit;
    for (const auto& [id, alliance] : state().alliances)
        if (alliance.name == name) return Reason::Taken;
    return std::nullopt;
}

bool isPortrait(int portrait) {
    return portrait >= 0 && portrait <= tables::game().number("alliance_portrait_id_max");
}

void create(Call& call, Player& player, const std::string& name, int portrait) {
    if (allianceOf(player)) return call.fail(Reason::AlreadyDone);
    if (const std::optional<Reason> reason = whyNotName(name)) return call.fail(*reason);
    if (!isPortrait(portrait)) return call.fail(Reason::OutOfRange);
    const Amount cost =
        effect(player, "create_alliance_for_free") > 0 ? 0 : tables::game().number("alliance_create_cost");
    if (!spend(player, status::Gold, cost)) return call.fail(Reason::NotEnough);

    Alliance& alliance = foundAlliance(newId(), name, portrait);
    joinAlliance(player, alliance);
    writeStatus(call.out.i64(alliance.id), player, status::Gold);
    writeHome(call.out, alliance, player);
}

void search(Call& call, Player& player, AllianceId id) {
    if (allianceOf(player)) return call.fail(Reason::AlreadyDone);
    call.out.flag(findAlliance(id) != nullptr);
    if (findAlliance(id)) writeEntry(call.out, id);
}

void admit(Player& applicant, Alliance& alliance) {
    joinAlliance(applicant, alliance);
    notify(applicant, Usage::ApplicationAccepted, alliance.name);
}

void rivalAccepts(PlayerId applicantId, AllianceId id) {
    Alliance* alliance = findAlliance(id);
    if (alliance && !isFull(*alliance) && std::ranges::count(alliance->applicants, applicantId) > 0)
        admit(*findPlayer(applicantId), *alliance);
}

/// An invitation, or the lack of a leader to ask, spares the application.
void join(Call& call, Player& player, AllianceId id) {
    Alliance* alliance = findAlliance(id);
    if (allianceOf(player)) return call.fail(Reason::AlreadyDone);
    if (!alliance) return call.fail(Reason::NotFound);
    if (isFull(*alliance)) return call.fail(Reason::OutOfRange);
    const bool invited = std::ranges::count(alliance->invited, player.id) > 0;
    const bool open = alliance->recruiting == Alliance::Recruiting::Open;
    if (open && !invited && powerOf(player) < alliance->powerRequired) return call.fail(Reason::NotEnough);

    const Player* leader = findPlayer(alliance->leaderId);
    if (open || invited || !leader) {
        joinAlliance(player, *alliance);
        return writeHome(call.out.flag(true), *alliance, player);
    }
    if (std::ranges::count(alliance->applicants, player.id) == 0) alliance->applicants.push_back(player.id);
    if (leader->isRival()) setAlarm(now() + kRivalDelay, kRivalAccepts, player.id, id);
    call.out.flag(false);
}

void queryMembers(Call& call, Player& player) {
    if (const Alliance* alliance = allianceOf(player)) return writeHome(call.out.flag(true), *alliance, player);
    call.out.flag(false).count(state().alliances.size());
    for (const auto& [id, alliance] : state().alliances) writeEntry(call.out, id);
}

void answerApplicant(Call& call, Player& player, PlayerId id, bool accept) {
    Alliance* alliance = allianceFor(call, player, Rank::Chancellor);
    if (!alliance) return;
    if (std::ranges::count(alliance->applicants, id) == 0) return call.fail(Reason::AlreadyDone);
    if (accept && isFull(*alliance)) return call.fail(Reason::OutOfRange);
    std::erase(alliance->applicants, id);
    if (!accept) return writeAffairs(call.out, player);
    admit(*findPlayer(id), *alliance);
    writeHeader(call.out, *alliance, player);
}

void queryShop(Call& call, Player& player) {
    const Alliance* alliance = allianceFor(call, player);
    if (!alliance) return;
    writeHeader(call.out, *alliance, player);
    writeStatus(call.out, player, status::Loyalty);
}

void changeName(Call& call, Player& player, const std::string& name) {
    Alliance* alliance = allianceFor(call, player, Rank::Leader);
    if (!alliance) return;
    if (const std::optional<Reason> reason = whyNotName(name)) return call.fail(*reason);
    if (!spend(player, status::Gold, tables::game().number("alliance_change_name_cost")))
        return call.fail(Reason::NotEnough);
    alliance->name = name;
    writeStatus(call.out, player, status::Gold);
}

void changePortrait(Call& call, Player& player, int portrait) {
    Alliance* alliance = allianceFor(call, player, Rank::Leader);
    if (!alliance) return;
    if (!isPortrait(portrait)) return call.fail(Reason::OutOfRange);
    if (!spend(player, status::Gold, tables::game().number("alliance_change_portrait_cost")))
        return call.fail(Reason::NotEnough);
    alliance->portrait = portrait;
    writeStatus(call.out, player, status::Gold);
}

void changeRecruiting(Call& call, Player& player, bool byApplication, Amount powerRequired) {
    Alliance* alliance = allianceFor(call, player, Rank::Chancellor);
    if (!alliance) return;
    alliance->recruiting = byApplication ? Alliance::Recruiting::ByApplication : Alliance::Recruiting::Open;
    alliance->powerRequired = powerRequired;
}

void changeDescription(Call& call, Player& player, const std::string& description) {
    Alliance* alliance = allianceFor(call, player, Rank::Chancellor);
    if (!alliance) return;
    if (characterCount(description) > tables::game().number("alliance_description_length_max"))
        return call.fail(Reason::Limit);
    alliance->description = description;
}

void changeRank(Call& call, Player& player, PlayerId id, int title) {
    Alliance* alliance = allianceFor(call, player, Rank::Leader);
    Player* member = findPlayer(id);
    const Rank rank{title};
    if (!alliance) return;
    if (!member || !areAllies(player, *member)) return call.fail(Reason::NotFound);
    if (member == &player || rank < Rank::Member || rank > Rank::Chancellor) return call.fail(Reason::NoRight);
    if (rank == Rank::Chancellor && rankIn(*alliance, *member) != rank
        && std::ssize(alliance->chancellors) >= tables::game().number("alliance_chancellor_max"))
        return call.fail(Reason::Limit);
    setRank(*alliance, *member, rank);
    if (rank == Rank::Leader) notify(*member, Usage::BecameLeader, alliance->name);
}

void quit(Call& call, Player& player) {
    if (allianceFor(call, player)) leaveAlliance(player);
}

void expel(Call& call, Player& player, PlayerId id) {
    const Alliance* alliance = allianceFor(call, player, Rank::Chancellor);
    Player* member = findPlayer(id);
    if (!alliance) return;
    if (!member || !areAllies(player, *member)) return call.fail(Reason::NotFound);
    if (member == &player || (alliance->leaderId != player.id && rankIn(*alliance, *member) != Rank::Member))
        return call.fail(Reason::NoRight);
    notify(*member, Usage::Expelled, alliance->name);
    leaveAlliance(*member);
}

void listApplicants(Call& call, Player& player) {
    const Alliance* alliance = allianceFor(call, player);
    if (!alliance) return;
    writeAffairs(call.out, player);
    call.out.count(alliance->applicants.size());
    for (const PlayerId id : alliance->applicants) writeContact(call.out, *findPlayer(id));
}

void rivalAnswers(PlayerId rivalId, AllianceId id) {
    Player& rival = *findPlayer(rivalId);
    Alliance* alliance = findAlliance(id);
    if (alliance && !isFull(*alliance) && !allianceOf(rival)) joinAlliance(rival, *alliance);
}

void invite(Call& call, Player& player, PlayerId id) {
    Alliance* alliance = allianceFor(call, player);
    Player* guest = findPlayer(id);
    if (!alliance) return;
    if (!guest) return call.fail(Reason::NotFound);
    if (allianceOf(*guest)) return call.fail(Reason::AlreadyDone);
    if (isFull(*alliance)) return call.fail(Reason::Limit);
    // A plain member's invitation only points the way; the guest still has to meet the alliance's terms.
    if (rankIn(*alliance, player) != Rank::Member && std::ranges::count(alliance->invited, id) == 0)
        alliance->invited.push_back(id);
    deliver(*guest, {Usage::Invitation, player.id, std::to_string(alliance->id), alliance->name});
    if (guest->isRival()) setAlarm(now() + kRivalDelay, kRivalAnswers, id, alliance->id);
}

void countHelp(Player& player, const std::string& deed, Amount amount) {
    if (deed == "help_ally") creditLoyalty(player, kLoyaltyPerHelp * amount);
}

void setMembership(Command& command, Player& player, const std::string& rankName, std::optional<AllianceId> id) {
    static const std::map<std::string, Rank> kRanks = {
        {"member", Rank::Member}, {"leader", Rank::Leader}, {"chancellor", Rank::Chancellor}};
    if (rankName == "none") return leaveAlliance(player);
    if (!kRanks.contains(rankName)) return command.in.setBad();
    if (state().alliances.empty()) return command.fail("no such alliance");
    Alliance* alliance =
        findAlliance(id.value_or(allianceOf(player) ? player.allianceId : state().alliances.begin()->first));
    if (!alliance) return command.fail("no such alliance");
    if (alliance != allianceOf(player)) {
        leaveAlliance(player);
        joinAlliance(player, *alliance);
    }
    if (alliance->leaderId == player.id && kRanks.at(rankName) != Rank::Leader) {
        if (alliesOf(player).empty()) return command.fail("nobody else could lead");
        setRank(*alliance, *alliesOf(player).front(), Rank::Leader);
    }
    setRank(*alliance, player, kRanks.at(rankName));
}

} // namespace

void installAlliances() {
    handle(40301, create);
    handle(40302, search);
    handle(40303, join);
    handle(40304, queryMembers);
    handle(40305, answerApplicant);
    handle(40306, queryShop);
    handle(40308, changeName);
    handle(40309, changePortrait);
    handle(40310, changeRecruiting);
    handle(40311, changeRank);
    handle(40312, quit);
    handle(40313, expel);
    handle(40315, listApplicants);
    handle(40316, changeDescription);
    handle(40318, invite);
    onAlarm(kRivalAccepts, rivalAccepts);
    onAlarm(kRivalAnswers, rivalAnswers);

    command("alliance leader|chancellor|member|none [ALLIANCE_ID]", setMembership);
    hooks().allianceName = [](const Player& player) { return allianceOf(player) ? allianceOf(player)->name : ""; };
    hooks().allianceLevel = [](const Player& player) { return allianceOf(player) ? allianceOf(player)->level : 0; };
    hooks().writeAllianceEntry = writeEntry;
    hooks().deed.add(countHelp);
    hooks().changed.add(updateAffairsBadge);
}

} // namespace standin
