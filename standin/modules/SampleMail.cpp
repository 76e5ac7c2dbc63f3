/// The mailboxes of a developed player.

#include "standin/modules/Kingdom.h"
#include "standin/rules/Combat.h"
#include "standin/rules/Membership.h"
#include "standin/rules/Players.h"

namespace standin {
namespace {

/// The usages that share one kind of content.
struct Notice {
    // Numbers that addNotices casts to Usage, one mail for each.
    std::vector<int> usages;
    // Several values are joined with commas, and their order matters: a name goes before its cell,
    // for example.
    std::string content;
};

void addNotices(Player& player, const Player& ally, const Player& enemy) {
    const std::string cell = valueText(enemy.city());
    // The table is built on each call because its contents name the players at hand. A usage
    // listed in two rows would be delivered twice.
    const Notice notices[] = {
        {{6, 30, 31, 32, 33, 34, 35, 36, 47}, ""},
        {{2, 3, 4}, allianceNameOf(ally)},
        {{7, 10, 14, 16, 24}, cell},
        {{8, 11, 15, 17, 25, 51}, enemy.nickname + ',' + cell},
        {{18, 19, 20, 21, 22, 23, 46}, ally.nickname},
        {{38, 39, 40, 41}, enemy.nickname},
        {{9}, "800001,1," + cell + ",1000,100,100000"},
        {{26}, "1," + ally.nickname},
        {{27, 43, 44}, "2"},
        {{28, 29}, "1000,800,600," + ally.nickname},
        {{37}, enemy.nickname + ",3600000,10"},
        {{42}, enemy.nickname + ",Knave"},
    };
    for (const Notice& notice : notices)
        for (const int usage : notice.usages)
            deliver(player, {.usage = Usage{usage}, .content = notice.content, .read = true});
}

void addClaimedRewards(Player& player, const Player& ally) {
    // The loop does not stop at a match, so the last event of this type counts. With no such event
    // the mails carry kNone.
    int eventId = kNone;
    for (const Element* event : tables::events().all("event"))
        if (event->text("type") == "random_self") eventId = event->id;
    // These mails start out read and claimed, unlike the gift in fillMailboxes, which sets
    // neither.
    for (const int usage : {45, 48, 49, 50, 52, 53})
        deliver(player, {.usage = Usage{usage},
                         .content = ally.nickname,
                         .param = eventId,
                         .rewards = {rewardOf(status::Gold, 20)},
                         .read = true,
                         .claimed = true});
}

void addBattles(Player& player, Player& enemy) {
    // Derives a side's figures from two numbers. A call with 20 fallen and 30 traps gives 10 and
    // 10, then 30 and 15, then 40 as twice the fallen; the other numbers are fixed.
    const auto side = [](Player& leader, Amount fallen, Amount traps = 0) {
        return Tally{&leader, 400, fallen / 2, fallen / 2, traps, traps / 2, 2 * fallen, 120, 12, {&leader}};
    };
    const Rewards loot = {rewardOf(status::Food, 1200), rewardOf(status::Ore, 800)};
    // The side that has come to the other's city is named first: the player at the enemy's city,
    // the enemy at the player's. Loot goes with the two reports in which that first side loses
    // less, 40 against 200.
    mailReports({enemy.city(), side(player, 400), side(enemy, 20, 30)});
    mailReports({kAtWonder, side(player, 200), side(enemy, 60)});
    mailReports({player.city(), side(enemy, 40), side(player, 200, 30), true, true, loot});
    mailReports({player.city(), side(enemy, 200), side(player, 40, 30)});
    mailReports({enemy.city(), side(player, 40), side(enemy, 200, 30), true, true, loot});
}

void addScoutReport(Player& player, Player& ally, Player& enemy) {
    Units units = defendersOf(enemy);
    // One of the ally's units is put among the enemy's defenders, so the report also shows troops
    // of a second owner. The test for empty must come before front().
    if (const Units guests = defendersOf(ally); !guests.empty()) units.push_back(guests.front());
    mailScoutReport(player, enemy.city(), enemy,
                    {rewardOf(status::Food, 9000), rewardOf(status::Silver, 4000), rewardOf(status::Ore, 6000)}, units);
}

} // namespace

void fillMailboxes(Player& player, Player& ally, Player& enemy) {
    // Emptying the mailbox first keeps a second call from piling up the same mails.
    player.mails.clear();
    addClaimedRewards(player, ally);
    addNotices(player, ally, enemy);
    addScoutReport(player, ally, enemy);
    addBattles(player, enemy);

    if (Alliance* alliance = allianceOf(enemy)) {
        // The invitation is recorded with the alliance as well as mailed, so the mail has an entry
        // in the alliance that matches it. An enemy without an alliance sends neither.
        alliance->invited.push_back(player.id);
        deliver(player, {Usage::Invitation, enemy.id, std::to_string(alliance->id), alliance->name});
    }
    // Left unread and unclaimed, so there is a reward still to collect. The horns in it are what
    // unlockSlot spends.
    deliver(player, {.usage = Usage::Reward,
                     .title = "A gift from the realm",
                     .content = "With thanks for your service.",
                     .rewards = {rewardOf(status::Gold, 100), rewardOf(item::RallyHorn, 2)}});
    deliver(player, {Usage::Letter, ally.id, "Well met", "Shall we march on the Iron Pact tonight?"});
}

} // namespace standin
