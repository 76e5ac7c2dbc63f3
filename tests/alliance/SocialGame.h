#pragma once
/// What the tests of alliances, mail, chat and contacts do again and again.

#include "data/text/StringResCache.h"
#include "support/FunctionBar.h"
#include "yk/ui/YkTableView.h"

inline void tapAll(Game& game, const std::vector<Target>& targets) {
    for (const Target& target : targets) {
        game.scrollTo(target);
        game.tap(target);
    }
}

YkTableView* firstTableIn(const Node* popup);
/// Opens the mail at that place in the box that is shown, counted from 0.
void openMail(Game& game, int place);

/// Types into the chat's input and sends it.
void say(Game& game, const std::string& text);
/// Opens the chat for the first time, and answers its question with the first channel.
void openChat(Game& game);
/// Fills in the open composer and sends it.
void sendMail(Game& game, const std::string& subject, const std::string& content);

inline int64_t idOf(Game& game, const std::string& nickname) {
    return std::stoll(game.server().run("as", nickname, "get", "id"));
}

/// A developed player who has no alliance.
inline Game::Options withoutAlliance() {
    return {.developed = true, .prepare = [](StandIn& server) { server.run("alliance", "none"); }};
}
