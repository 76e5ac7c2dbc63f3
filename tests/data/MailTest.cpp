/*
 * Checks how mails turn compact records into titles, contents, buttons and reports. A mail is
 * created from its usage, which decides the class and the wording, then filled in two steps: a
 * title record as in the list, and a detail record when it is opened. Short templates with bars
 * between the values show which part of the raw content went where. The report tests append their
 * own fields to the common detail record.
 */
#include "data/social/Mail.h"
#include "RecordSamples.h"
#include "data/player/Reward.h"
#include "data/text/StringResCache.h"

namespace {

using namespace samples;
using testing::ElementsAre;

// A leading flag tells whether a sender's summary follows.
const Wire kNoSender = Wire().i32(0);
const Wire kFromAnn = Wire().i32(1).add(summary(3, "Ann"));

Ref<Mail> listed(int usage, const Wire& sender, std::string_view title = "", int param = 0) {
    const Ref<Mail> mail = Mail::createFromUsage(static_cast<MailUsage>(usage));
    // The closing number is the mail's param, which some usages need to choose a title.
    decodeAll(mail, &Mail::decodeTitle, Wire().i64(11).add(sender).str(title).i64(5000).i32({0, param}));
    return mail;
}

Wire detail(std::string_view content, const Wire& sender = kNoSender) {
    // Carries an empty title and the param 2, so a test can tell whether opening a mail overwrites
    // what the list had set.
    return Wire().i64(11).add(sender).str("").str(content).i64(5000).i32({0, 2});
}

/// "status:amount" of each resource reward.
std::vector<std::string> spelled(const std::vector<Ref<Reward>>& rewards) {
    std::vector<std::string> lines;
    // The cast to a reference throws for a reward that is not a resource, so a wrong kind cannot
    // pass unseen.
    for (const Reward* reward : rewards)
        lines.push_back(
            formatText("%d:%d", dynamic_cast<const RewardResource&>(*reward).getStatus(), reward->getDisplayAmount()));
    return lines;
}

TEST(Mail, SystemMailsPutTheirValuesInOrder) {
    loadTablesWithTexts({
        {"invite_to_join_alliance_detail", "%s|%s"},
        {"resource_site_not_exist", "%d|%d"},
        {"harvest_report_detail", "%s|%d|%d|%d|%s|%d|%lld|%s"},
        {"city_in_protection_detail", "%s|%d|%d"},
        {"recon_result_failed_detail", "%d|%d"},
        {"recon_result_failed_detail_for_wonder", "the wonder"},
        {"become_new_king", "king"},
        {"wonder_title_assigned", "%s|%s|"},
        {"wonder_title_unassigned", "%s|"},
        {"wonder_title_2", "Duke"},
        {"wonder_be_taxed", "%s|%s|%s|%s"},
        {"wonder_in_truce", "100%s"},
        {"prisoner_escaped", "%s|%s|%s"},
        {"hero_released", "%s %n %s"},
        {"player_is_too_weak_to_attack_for_resource", "%s|%d|%d|%d"},
        {"map_item_farm", "Farm"},
        {"food", "Food"},
    });
    // Each case gives the usage, the raw content and the text shown. Raw values are separated by
    // commas, and the pair 12,34 is shown as 34|12. Unreadable or absent coordinates become -1,
    // other absent numbers 0. Durations are in milliseconds: 3725000 is 3725 seconds, or 01:02:05.
    // In usage 9 the number 800001 supplies both the site's name and the resource's. Placeholders
    // without a value, and %n, are left as they are.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "a,b %s", "a,b %s"},
        {5, "Owls", "|Owls"},
        {7, "12,34", "34|12"},
        {7, "x", "-1|-1"},
        {9, "800001,4,12,34,5000000000,60,3725000", "Farm|4|34|12|01:02:05|60|5000000000|Food"},
        {9, "", "|0|-1|-1|00:00:00|0|0|"},
        {11, "Ann,12,34", "Ann|34|12"},
        {14, "-1,-1", "the wonder"},
        {14, "12,34", "34|12"},
        {26, "0,Ann", "king"},
        {26, "2,Ann", "Ann|Duke|"},
        {26, "99,Ann", "Ann||"},
        {27, "2", "Duke|"},
        {29, "1,2,3,Ann", "Ann|1|2|3"},
        {34, "ignored", "100%s"},
        {37, "Ann,61000,Bob", "Ann|00:01:01|Bob"},
        {39, "Ann", "Ann %n %s"},
        {51, "Ann,12,34", "Ann|34|12|3"},
        {999, "as sent", "as sent"},
    };
    // Every case starts from a new mail, so nothing carries over from the one before.
    for (const auto& [usage, raw, shown] : cases) {
        const Ref<Mail> mail = listed(usage, kNoSender);
        decodeAll(mail, &Mail::decodeDetail, detail(raw));
        EXPECT_EQ(mail->getContent(), shown) << "usage " << usage;
    }
}

TEST(Mail, TitleAndButtonFollowUsageAndSender) {
    loadTablesWithTexts({{"mail_from_someone", "From %s"},
                         {"system", "System"},
                         {"block_contact", "Block"},
                         {"application", "Apply"},
                         {"claim", "Claim"},
                         {"invite_to_join_alliance", "Invited"},
                         {"combat_result_win", "Won"},
                         {"combat_result_lose", "Lost"},
                         {"self_event_reward_title_2", "Hunt"}});
    constexpr int kHuntEvent = 4;
    // A player's mail shows its own title or else names the sender, while usage 5 has a fixed
    // title whatever was sent. Usage 12 picks its title by the param when there is no sender, but
    // with one it reads like a player's mail. Usage 49 can be claimed even when no title belongs
    // to its param.
    const std::tuple<Ref<Mail>, const char*, const char*> cases[] = {
        {listed(0, kFromAnn, "Hi"), "Hi", "Block"},
        {listed(0, kFromAnn), "From Ann", "Block"},
        {listed(0, kNoSender), "From System", ""},
        {listed(1, kFromAnn, "Gift"), "Gift", "Claim"},
        {listed(5, kFromAnn, "ignored"), "Invited", "Apply"},
        {listed(12, kNoSender, "", 1), "Won", ""},
        {listed(12, kNoSender, "", 2), "Lost", ""},
        {listed(12, kFromAnn, "", 1), "From Ann", "Block"},
        {listed(49, kNoSender, "", kHuntEvent), "Hunt", "Claim"},
        {listed(49, kNoSender, "", 999), "", "Claim"},
    };
    for (const auto& [mail, title, button] : cases) {
        EXPECT_EQ(mail->getTitle(), title);
        EXPECT_EQ(mail->getFunctionName(), button) << title;
    }

    // The title follows the current sender, usage and param, so changing them later changes what
    // is shown.
    const Ref<Mail> changed = listed(0, kNoSender);
    changed->setAddresser(listed(0, kFromAnn)->getAddresser());
    EXPECT_EQ(changed->getTitle(), "From Ann");
    changed->setAddresser(nullptr);
    changed->setUsage(MailUsage::CombatReport);
    changed->setParam(1);
    EXPECT_EQ(changed->getTitle(), "Won");
}

TEST(Mail, EverySystemMailIsWordedInEveryLanguage) {
    for (const char* language : {"en", "cn", "tw", "th"}) {
        // The search path decides which language the tables read, so it must be set before they
        // load.
        files::setSearchPaths({language});
        for (YkCanLoad* table : startupTables()) table->load();
        for (int usage = 2; usage <= 53; ++usage) {
            SCOPED_TRACE(testing::Message() << language << " usage " << usage);
            const Ref<Mail> mail = listed(usage, kFromAnn, "", 3);
            // The qualified call bypasses overrides in the report classes, which would expect
            // further fields that this record does not have.
            mail->Mail::decodeDetail(detail("1,2,3,4,5,6,7", kFromAnn).buffer());
            EXPECT_NE(mail->getTitle(), "");
            EXPECT_NE(mail->getContent(), "");
            // A leftover placeholder means that a translation asks for more values than the mail
            // supplies, or for others.
            EXPECT_THAT(mail->getTitle() + mail->getContent(), Not(testing::ContainsRegex("%[sdl]")));
        }
    }
}

TEST(Mail, OpeningARewardMailKeepsItsParamAndMarksItRead) {
    const Ref<Mail> mail = listed(49, kNoSender, "", 4);
    EXPECT_FALSE(mail->getIsRead());
    // The two ones mark the reward as claimed and announce a single entry.
    decodeAll(mail, &Mail::decodeDetail, detail("").i32({1, 1}).add(resourceReward(Status::Gold, 50)));
    EXPECT_TRUE(mail->getIsRead());
    // The detail record says 2, but the param from the list stays, since the title depends on it.
    EXPECT_EQ(mail->getParam(), 4);
    EXPECT_EQ(mail->getFunctionName(), "") << "claimed";
    EXPECT_THAT(spelled(dynamic_cast<MailReward&>(*mail).getRewardArray()), ElementsAre("800000:50"));
}

TEST(Mail, ACombatReportListsExperienceAndLoyaltyAmongTheLoot) {
    const auto side = [](std::string_view name, int loyalty, int64_t exp) {
        Wire wire = Wire().i32(0).add(summary(3, name)).i64(900);
        // The fields are numbered 1 to 19 in record order, so a value read back tells which
        // position it came from.
        for (int value = 1; value <= 19; ++value) wire.i32(value);
        return wire.i32(loyalty).i64(exp);
    };
    // The left side's loot has one entry and the right side's none; both sides' armies follow.
    Wire report = detail("").i64(900).i32({12, 34, 1}).add(resourceReward(Status::Food, 300)).i32(0);
    report.add(side("Ann", 5, 70)).add(side("Bob", 0, 20)).i32(1);
    const auto mail = makeRef<MailCombatResult>();
    // The same mail takes all the shortened records, and none may leave half a result behind. It
    // must still accept the whole record afterwards.
    forEveryCut(report, [&](YkSocketBuffer* buffer) { mail->decodeDetail(buffer); });
    EXPECT_EQ(mail->getCombatResult(), nullptr);

    decodeAll(mail, &Mail::decodeDetail, report);
    const CombatResult* result = mail->getCombatResult();
    // Experience and loyalty are appended to the loot as rewards of their own. Bob's loyalty of 0
    // is left out, so his list has experience alone.
    EXPECT_THAT(spelled(result->getLeftRewardArray()), ElementsAre("800001:300", "800101:70", "800100:5"));
    EXPECT_THAT(spelled(result->getRightRewardArray()), ElementsAre("800101:20"));
    EXPECT_TRUE(result->getIsDefenderCaptured());
    const CombatArmyResult* right = result->getRightArmyResult();
    EXPECT_EQ(right->getPlayer()->getNickName(), "Bob");
    EXPECT_THAT((std::array{right->getTotalArmyAmount(), right->getTotalTrapDestroy(), right->getTroopSpeedBonus(),
                            right->getRangedAttackBonus(), right->getMageDefenceBonus(), right->getTrapDefenceBonus()}),
                ElementsAre(1, 5, 9, 12, 15, 19));
}

TEST(Mail, AScoutingReportSortsTroopsTrapsAndReinforcements) {
    loadTablesWithTexts();
    const auto unit = [](int64_t owner, int troopId, int amount) {
        return Wire().i64(owner).str("").i32({troopId, amount});
    };
    Wire report = detail("").i32({12, 34}).add(summary(3, "Ann")).i32({0, 5});
    // Each amount is distinct, so a total shows which units went into it. Owner 3 is Ann: her
    // troops make 1 + 2 = 3 and her trap 10. The 100 of owner 4 are reinforcements, and the 1000
    // of the unknown troop 9999 are in none of the three.
    report.add(unit(3, 101, 1))
        .add(unit(3, 501, 10))
        .add(unit(4, 201, 100))
        .add(unit(3, 9999, 1000))
        .add(unit(3, 201, 2));
    const auto mail = makeRef<MailReconResult>();
    decodeAll(mail, &Mail::decodeDetail, report);

    const ReconResult* result = mail->getReconResult();
    EXPECT_EQ(TroopMarchUnit::getTotalAmount(result->getSelfTroopArray()), 3);
    EXPECT_EQ(TroopMarchUnit::getTotalAmount(result->getSelfTrapArray()), 10);
    EXPECT_EQ(TroopMarchUnit::getTotalAmount(result->getReinforcementArray()), 100);
}

} // namespace
