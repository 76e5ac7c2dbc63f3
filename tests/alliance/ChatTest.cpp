#include "alliance/ChatContainer.h"
#include "alliance/SocialGame.h"
#include "alliance/ValdruneChatSprite.h"
#include "protocol/account/ProtocolPlayerChangeNickname.h"
#include "shell/Requests.h"
#include "shell/widgets/CircleNumSprite.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

void hear(Game& game, const char* room, const char* speaker, const std::string& text) {
    // The server pushes the line to the client; settling lets it arrive before the caller looks at
    // the screen.
    game.server().run("chat", room, speaker, text);
    game.settle();
}

bool hasBadge(Game& game) {
    // A badge may exist but be hidden, so visibility decides. The ticker has to be on the screen,
    // as the result of find is used directly.
    return game.find<ValdruneChatSprite>()->anyChild(
        [](Node* child) { return dynamic_cast<CircleNumSprite*>(child) && child->isVisible(); });
}

TEST(Chat, TheTickerAlternatesAndALineComesBackMasked) {
    Game game = Game::developed();
    hear(game, "kingdom", "Wat", "Hail");
    hear(game, "alliance", "Tomas", "Well met");
    // Waiting for Tomas, then Wat, then Tomas again proves that the ticker goes round; two waits
    // would also pass if it stopped at the second line.
    for (const char* line : {"Tomas:Well met", "Wat:Hail", "Tomas:Well met"})
        game.stepUntil([&] { return game.shows(line); });
    EXPECT_EQ(Chat::getUnreadChatCount(), 2);
    EXPECT_TRUE(hasBadge(game));

    openChat(game);
    // The four letters of the last word come back as four stars, so the line shown is the server's
    // and not the text typed.
    say(game, "what a scam");
    EXPECT_TRUE(game.shows("what a ****"));
    EXPECT_FALSE(hasBadge(game));
    // Sent right after the line before, so it runs into the cooldown.
    say(game, "again");
    EXPECT_TRUE(game.shows("chat_is_not_cooldown"));

    game.tap("alliance");
    EXPECT_TRUE(game.shows("Well met"));
    EXPECT_FALSE(game.shows("bg_button_4.png")) << "the alliance has no channels";
    hear(game, "kingdom", "Wat", "Elsewhere");
    EXPECT_FALSE(game.shows("Elsewhere"));
}

TEST(Chat, ABlockedSpeakerStaysAwayUntilBefriended) {
    Game game = Game::developed();
    openChat(game);
    hear(game, "kingdom", "Wat", "Buy my ore");
    tapAll(game, {"Buy my ore", "block_contact"});
    EXPECT_FALSE(game.showsPart("Buy my ore"));
    // Going to another channel and back rebuilds the list, which must leave out the blocked
    // speaker's earlier line too.
    for (const char* channel : {"chat_channel_1", "chat_channel_0"})
        tapAll(game, {"bg_button_4.png", Target(channel).near("chat_channel")});
    hear(game, "kingdom", "Wat", "Buy my ore now");
    // The old text begins the new one, so this single check covers both lines.
    EXPECT_FALSE(game.showsPart("Buy my ore"));

    game.closePopup();
    openFunction(game, "contact");
    tapAll(game, {"block", "Wat", "add_contact"});
    EXPECT_FALSE(game.shows("Wat"));
    tapAll(game, {"friend", "Wat", "send_mail"});
    sendMail(game, "Sorry", "How much?");
    EXPECT_EQ(game.lastRequest(), Request(40203).i64(idOf(game, "Wat")).str("Sorry").str("How much?"));
    EXPECT_TRUE(game.shows("send_success"));
}

TEST(Chat, ASpeakerIsInvitedAndContactsAreDropped) {
    Game game = Game::developed();
    openChat(game);
    hear(game, "kingdom", "Pip", "Who wants me?");
    // Only the first invitation fails. The options must stay open, as the next tap uses the same
    // button.
    game.server().failNext(40318, 20011);
    tapAll(game, {"Who wants me?", "invite_to_join_alliance"});
    EXPECT_TRUE(game.shows("alliance_is_full"));
    game.tap("invite_to_join_alliance");
    EXPECT_TRUE(game.shows("invitation_sent"));

    game.closePopup();
    openFunction(game, "contact");
    tapAll(game, {"Gwen", "delete_friend"});
    EXPECT_FALSE(game.shows("Gwen"));
    tapAll(game, {"block", "Morgana", "delete_block"});
    EXPECT_FALSE(game.shows("Morgana"));
    EXPECT_EQ(game.popups().size(), 1);
}

TEST(Chat, AStrangersLinesShowAsTheyAreAndOnlyTheLastTwelveStay) {
    Game game = Game::developed();
    openChat(game);
    // The speaker's name itself holds a printf conversion, a separator and a tag.
    const Wire sender = Wire().i64(77).i32(-1).str("%n;<i>").str("us").i32({0, 1, 1, 0, 1, 0});
    // Conversions, markup, separators, bytes that are not UTF-8 (0xff never occurs in it, and 0xc3
    // needs a continuation byte, which a bracket is not), right-to-left text, an emoji, a line
    // break and a very long line.
    const std::vector<std::string> lines{"%s%n%d", "<b>&amp;", "a;b,c",      "\xff\xc3(",
                                         "مرحبا",  "🐺",        "two\nlines", std::string(20'000, 'w')};
    // Two rounds of eight lines make 16, more than the 12 that the container keeps, so old lines
    // have to go.
    for (int round = 0; round < 2; ++round) {
        for (const std::string& line : lines) {
            game.server().push(51000, Wire().i32(0).add(sender).str("").i64(0).str(line));
            game.settle();
            EXPECT_TRUE(game.shows(line)) << line;
        }
    }
    EXPECT_EQ(game.find<ChatContainer>()->getChildren().size(), 12);
    EXPECT_EQ(game.complaints(), std::vector<std::string>());
}

TEST(Chat, OnlyThePlayersOwnNewNameChangesTheTicker) {
    Game game = Game::developed();
    openChat(game);
    say(game, "Hail");
    game.closePopup();
    const std::string line = Player::getInstance()->getNickName() + ":Hail";
    const auto rename = [&](Player* target, const char* name) {
        const auto reply = makeRef<ProtocolPlayerChangeNickname>(target, name);
        reply->setResult(0);
        // The reply goes straight to the ticker's handler, without a request. The first one names
        // a Player object other than the client's own, so the ticker must keep its line.
        game.find<ValdruneChatSprite>()->onReceiveNetResponse(reply);
        game.advance(1s);
    };
    rename(makeRef<Player>(), "Prisoner");
    EXPECT_TRUE(game.shows(line));
    rename(Player::getInstance(), "Arthur");
    EXPECT_TRUE(game.shows("Arthur:Hail"));
}

TEST(Chat, ANewcomerIsToldWhatChattingTakes) {
    Game game = Game::inCity();
    openChat(game);
    say(game, "Hello");
    EXPECT_TRUE(game.shows(tr("no_enough_stronghold_level", 2)));
    game.tap("alliance");
    EXPECT_TRUE(game.shows("please_join_alliance_first"));
}

// The server outlives the three sessions. Each guest plays in a child process, because the
// client's state sits in singletons such as Player.
TEST(Chat, TwoClientsSeeEachOthersLinesAndMail) {
    StandIn server;
    const std::string accounts = sandbox::dataFolder() + "accounts.xml";
    const auto asNewGuest = [&](const std::function<void(Game&)>& play) {
        runInChildProcess([&] {
            // Chatting takes stronghold level 2, so the next player to be created gets building 0
            // at that level.
            server.run("next", "building", 0, 2);
            Game game = Game::inCity({.standIn = &server});
            openChat(game);
            play(game);
        });
    };
    asNewGuest([](Game& game) { say(game, "Anybody there?"); });
    // The accounts file decides who logs in. With it moved away, the second start creates a new
    // guest.
    std::filesystem::rename(accounts, accounts + ".first");

    asNewGuest([](Game& game) {
        say(game, "Over here");
        tapAll(game, {"Anybody there?", "send_mail"});
        sendMail(game, "Neighbour", "Let us trade.");
    });
    // This replaces the second guest's file, so the session below belongs to the first guest, to
    // whom the mail was written.
    std::filesystem::rename(accounts + ".first", accounts);

    Game game = Game::inCity({.standIn = &server});
    // The first guest has already answered the channel question, so openChat, which taps an
    // answer, would not fit here.
    game.tap("button_chat.png");
    EXPECT_TRUE(game.shows("Over here"));
    game.closePopup();
    openFunction(game, "mail");
    game.tap("Neighbour");
    EXPECT_TRUE(game.shows("Let us trade."));
}

} // namespace
