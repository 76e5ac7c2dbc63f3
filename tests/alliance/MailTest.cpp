#include "alliance/MailListPopupLayer.h"
#include "alliance/SocialGame.h"
#include "data/GameData.h"

#include <gtest/gtest.h>

namespace {

// Looked up anew on each call, so no pointer outlives a closed popup. The mail popup must be open.
YkTableView* mailTable(Game& game) {
    return firstTableIn(game.find<MailListPopupLayer>());
}

int64_t mailIdAt(Game& game, int place) {
    // The table holds its rows as a general type; in this popup they are mails. A place past the
    // end throws, through at().
    return static_cast<Mail*>(mailTable(game)->getDataArray().at(place).get())->getId();
}

void pullPastTheEnd(Game& game) {
    // Offset zero, clamped, is the end of the list. The upward drag then pulls the content beyond
    // it, which asks for the next page.
    mailTable(game)->setContentOffset(mailTable(game)->clampOffset({}));
    game.drag(game.at(0.5f, 0.3f), game.at(0.5f, 0.6f));
}

TEST(Mail, PagingSurvivesALostReplyAndARewardMustBeClaimedBeforeRemoval) {
    Game game = Game::developed();
    openFunction(game, "mail");
    // The first request for a page gets no reply. After 17 seconds and a stamp from the server the
    // list is still at its 10 mails, and the next pull must send a request again.
    game.server().withholdNext(40201);
    pullPastTheEnd(game);
    game.advance(17s);
    game.server().sendStamp();
    game.settle();
    EXPECT_EQ(mailTable(game)->getDataArray().size(), 10);

    pullPastTheEnd(game);
    // The last mail held, at place 9 of 10, marks where the next page starts. New mails are
    // appended, so place 9 is still the same mail after the reply.
    EXPECT_EQ(game.lastRequest(), Request(40201).i32(0).i64(mailIdAt(game, 9)));
    EXPECT_EQ(mailTable(game)->getDataArray().size(), 20);

    const int unread = Player::getInstance()->getUnReadMailCount();
    openMail(game, 1);
    game.tap("remove");
    EXPECT_TRUE(game.shows("claim_mail_reward_first"));
    // The second tap on "claim" must not claim again: a single request is counted below. Only then
    // does the removal go through, which leaves 19 of the 20 mails.
    tapAll(game, {"claim", "ok", "claim", "remove"});
    EXPECT_EQ(game.server().requests(40208).size(), 1);
    EXPECT_FALSE(game.shows("A gift from the realm"));
    EXPECT_EQ(mailTable(game)->getDataArray().size(), 19);
    EXPECT_EQ(Player::getInstance()->getUnReadMailCount(), unread - 1);
}

TEST(Mail, AWholeBoxIsReadAndRemovedAndThenPagedFromItsStart) {
    Game game = Game::developed();
    openFunction(game, "mail");
    tapAll(game, {"report", "read_all"});
    EXPECT_FALSE(game.shows("bg_mail_unread.png"));
    game.tap("remove_all");
    EXPECT_TRUE(mailTable(game)->getDataArray().empty());
    pullPastTheEnd(game);
    // An emptied box has no last mail to continue from, so the request carries -1 and paging
    // begins at the start.
    EXPECT_EQ(game.lastRequest(), Request(40201).i32(1).i64(-1));
}

TEST(Mail, AVictoryIsSharedAndAScoutingReportForwarded) {
    Game game = Game::developed();
    openFunction(game, "mail");
    game.tap("report");
    openMail(game, 0);
    EXPECT_FALSE(game.shows("saved"));
    game.tap("share");
    EXPECT_EQ(game.java().commands("facebook").size(), 1);
    // This request carries the mail's id in 32 bits, while paging and forwarding send 64.
    EXPECT_EQ(game.server().requests(40257), std::vector{Request(40257).i32(1).i32(mailIdAt(game, 0))});
    EXPECT_FALSE(game.shows("share"));
    // The refusal is used up by the first tap; the second one on the same button succeeds.
    game.server().failNext(40205, 20011);
    game.tap("saved");
    EXPECT_TRUE(game.shows(tr("too_much_saved_mails", GameData::getInstance()->getMailSavedMax())));
    game.tap("saved");
    EXPECT_TRUE(game.shows("save_success"));
    game.closePopup();

    openMail(game, 5);
    tapAll(game, {"forward", "send"});
    EXPECT_TRUE(game.shows("recipient_cannot_be_empty"));
    // The first "send" was refused for want of a recipient and left the composer open, so Gwen can
    // still be added.
    tapAll(game, {"tag_plus.png", "Gwen", "send"});
    EXPECT_EQ(game.lastRequest(), Request(40206).i32(1).i64(mailIdAt(game, 5)).i64(idOf(game, "Gwen")).str(""));
    // The report is on top again, so sending has closed the composer.
    EXPECT_TRUE(game.canTap("forward"));

    game.closeAllPopups();
    openFunction(game, "mail");
    EXPECT_EQ(game.lastRequest(), Request(40201).i32(1).i64(-1)) << "the box last viewed";
}

TEST(Mail, SharingBeyondTheRewardsAsksFirstAndNoNameCanAddAField) {
    Game game = Game::developed();
    // With the claims at their maximum the client asks before it shares.
    Player::getInstance()->setShareRewardClaimed(GameData::getInstance()->getShareRewardClaimMax());
    openFunction(game, "mail");
    game.tap("report");
    openMail(game, 0);
    const auto* report = static_cast<MailCombatResult*>(mailTable(game)->getDataArray()[0].get());
    // The opponent is renamed in the client's data before the tap, as the name goes into the
    // question and the command.
    report->getCombatResult()->getRightArmyResult()->getPlayer()->setNickName("%s;evil.png");

    game.tap("share");
    EXPECT_TRUE(game.shows(tr("combat_result_share_body", "%s;evil.png", Player::getInstance()->getNickName())));
    game.tap("ok");
    // Three separators make four fields. The one in the opponent's name must not come through, or
    // there would be four separators.
    EXPECT_EQ(std::ranges::count(game.java().commands("facebook").at(0), ';'), 3);
}

TEST(Mail, EachOutcomeOfAFightHasItsSummaryAndARoutNothingElse) {
    Game game = Game::developed();
    openFunction(game, "mail");
    game.tap("report");
    std::vector<std::string> found;
    for (int place = 0; place < 5; ++place) {
        openMail(game, place);
        for (const char* phrase :
             {"You defeated Mordred", "was beaten back", "nobody was left", "You beat back", "your defence fell"}) {
            if (game.showsPart(phrase)) found.emplace_back(phrase);
        }
        // Exactly one of the two must hold: a rout shows no gains, and the other outcomes do.
        EXPECT_NE(game.showsPart(tr("get") + "("), game.showsPart("nobody was left"));
        game.closePopup();
    }
    std::ranges::sort(found);
    // unique only drops neighbours, hence the sort. Five different phrases over five reports mean
    // that no outcome is missing.
    EXPECT_EQ(std::ranges::unique(found).begin() - found.begin(), 5);
}

TEST(Mail, AnInvitationLeadsIntoTheAlliance) {
    Game game = Game::inCity(withoutAlliance());
    openFunction(game, "mail");
    // The invitation's place is not fixed, so mails are opened in turn until one offers the
    // button. At place 0 there is no mail to close yet.
    for (int place = 0; !game.canTap("application"); ++place) {
        if (place > 0) game.closePopup();
        openMail(game, place);
    }
    game.tap("application");
    EXPECT_EQ(game.lastRequest(), Request(40303).i64(2));
    EXPECT_TRUE(game.showsPart("Iron Pact Member("));
}

TEST(Mail, ALetterIsAnsweredAndTheLeaderOfAnAllianceOnOfferWrittenTo) {
    Game game = Game::inCity(withoutAlliance());
    openFunction(game, "mail");
    openMail(game, 1);
    ASSERT_TRUE(game.shows("With thanks for your service."));
    // Counted with the mail open; a composer would add one popup.
    const size_t open = game.popups().size();
    game.tap("reply");
    EXPECT_EQ(game.popups().size(), open) << "a mail without sender has nobody to answer";
    game.closePopup();

    openMail(game, 0);
    ASSERT_TRUE(game.shows("Shall we march on the Iron Pact tonight?"));
    game.tap("reply");
    EXPECT_TRUE(game.shows("Aldric"));
    EXPECT_FALSE(game.shows("tag_plus.png")) << "the recipient is given";
    sendMail(game, "Re: Well met", "Tonight, then.");
    EXPECT_EQ(game.lastRequest(), Request(40203).i64(idOf(game, "Aldric")).str("Re: Well met").str("Tonight, then."));

    game.closeAllPopups();
    openFunction(game, "alliance");
    game.tap("create_alliance");
    // Only the first query for the alliances on offer fails, so the same button is tapped again
    // for the second try.
    game.server().failNext(40304, 20009);
    game.tap("join_alliance");
    EXPECT_TRUE(game.shows("alliance_name")) << "a failed query leaves the page";
    game.tap("join_alliance");
    EXPECT_EQ(game.lastRequest(), Request(40304));
    // The button beside the offer writes to that alliance's leader, with the recipient filled in.
    game.tap(Target("mail").near("apply_recruitment"));
    EXPECT_TRUE(game.shows("Mordred"));
    sendMail(game, "Joining", "May I?");
    EXPECT_EQ(game.lastRequest(), Request(40203).i64(idOf(game, "Mordred")).str("Joining").str("May I?"));
}

TEST(Mail, TheAllianceWideMailNeedsOnlyAPlainText) {
    Game game = Game::developed();
    openFunction(game, "alliance");
    // Both fields are empty here, and the complaint is about the content.
    tapAll(game, {"button_alliance_mail.png", "send"});
    EXPECT_TRUE(game.shows("mail_content_cannot_be_empty"));
    // Brackets are refused in a subject as they are in an alliance's name. The composer stays
    // open, and the next call types over both fields.
    sendMail(game, "[all]", "To arms");
    EXPECT_TRUE(game.shows("input_contain_invalid_char"));
    const std::string longest(GameData::getInstance()->getMailTitleLengthMax(), 'a');
    sendMail(game, longest, "To arms");
    // The recipient -1 stands for the whole alliance, and a subject of exactly the maximum length
    // passes uncut.
    EXPECT_EQ(game.lastRequest(), Request(40203).i64(-1).str(longest).str("To arms"));
}

} // namespace
