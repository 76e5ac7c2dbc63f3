/*
 * Registers a tour, a table that pairs each name with a function driving a game to one screen.
 * Most of these functions come from three small factories, which capture their arguments by value
 * and do nothing until a game is handed to them. The functions then call an opener such as
 * openFunction() or openChat(), and tap any further targets in the order given. Entries that need
 * a player outside an alliance also carry a start and withoutAlliance().
 */
#include "alliance/SocialGame.h"
#include "support/Tour.h"

namespace {

using Way = std::function<void(Game&)>;

// The closure copies the pointer, not the characters, so function must outlive the tour; the
// literals in the table do.
Way opening(const char* function, std::vector<Target> taps = {}) {
    return [=](Game& game) {
        openFunction(game, function);
        tapAll(game, taps);
    };
}

// A null box stays with whatever opening the mail shows. reading("report", 5, 1) opens the mail,
// taps "report", opens the mail at place 5 and drags once; taps come last, on what the drags have
// brought into view.
Way reading(const char* box, int place, int drags = 0, std::vector<Target> taps = {}) {
    return [=](Game& game) {
        openFunction(game, "mail");
        if (box) game.tap(box);
        openMail(game, place);
        for (int drag = 0; drag < drags; ++drag) game.drag(game.at(0.5f, 0.3f), game.at(0.5f, 0.62f));
        tapAll(game, taps);
    };
}

Way chatting(std::vector<Target> taps = {}) {
    return [=](Game& game) {
        openChat(game);
        game.server().run("chat", "kingdom", "Wat",
                          "Is anybody selling ore? I have more silver than I can carry, and "
                          "my mine will not be finished before tomorrow.");
        game.server().run("chat", "kingdom", "Pip", "100%s <b>bold</b> &amp; مرحبا 🐺");
        // The messages must be on show before the taps, since "chat_options" taps the sender of
        // the second one.
        game.settle();
        tapAll(game, taps);
    };
}

void runTicker(Game& game) {
    game.server().run("chat", "alliance", "Aldric", "Rally at dusk!");
    // Advances a fixed second instead of settling, so the tour stops while the message is still
    // fresh.
    game.advance(1s);
}

void search(Game& game) {
    // The factory's result is called at once. Its last tap is on the text field, which has to come
    // before type().
    opening("alliance", {"search_alliance", "bg_text_0.png"})(game);
    game.type("2");
    game.tap("search");
}

const Tour kTour("alliance",
                 {
                     {"members", opening("alliance")},
                     {"shop", opening("alliance", {"shop"})},
                     {"war", opening("alliance", {"war"})},
                     {"applications", opening("alliance", {"application"})},
                     {"gifts", opening("alliance", {"alliance_gift"})},
                     {"settings", opening("alliance", {"settings"})},
                     {"member_options", opening("alliance", {"tag_title_chancellor.png"})},
                     {"titles", opening("alliance", {"tag_title_chancellor.png", "set_title"})},
                     {"reinforce", opening("alliance", {"tag_title_chancellor.png", "reinforce"})},
                     {"offers", opening("alliance"), Game::Start::City, withoutAlliance()},
                     {"found", opening("alliance", {"create_alliance"}), Game::Start::City, withoutAlliance()},
                     {"search", search, Game::Start::City, withoutAlliance()},
                     {"mailbox", opening("mail")},
                     {"letter", reading(nullptr, 0)},
                     {"reward_mail", reading(nullptr, 1)},
                     {"combat_report", reading("report", 0)},
                     {"combat_sides", reading("report", 0, 1)},
                     {"scouting_report", reading("report", 5, 1)},
                     {"write_mail", opening("mail", {"write_mail"})},
                     {"forward_mail", reading("report", 5, 0, {"forward"})},
                     {"ticker", runTicker},
                     {"channels", [](Game& game) { game.tap("button_chat.png"); }},
                     {"chat", chatting()},
                     {"chat_options", chatting({"Pip"})},
                     {"contacts", opening("contact")},
                     {"friend_options", opening("contact", {"Aldric"})},
                     {"block_options", opening("contact", {"block", "Morgana"})},
                 });

} // namespace
