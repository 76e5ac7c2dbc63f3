/*
 * Defines the city's stops of a tour, pairing a name for each view with a function that brings a
 * game there. Simple stops are what opening returns for a building and a list of taps; others also
 * change the server's state, let time pass or move a slider. The blackjack stops fix the cards
 * before the casino is opened, so the result of a round is known beforehand.
 */
#include "city/CityGame.h"
#include "support/Tour.h"

namespace {

using enum BuildingId;

void openFinishedResearch(Game& game) {
    game.server().setResearch(24, 1);
    game.server().run("start-research", 2, 1h);
    game.advance(10s);
    opening(Academy, {"troop", "troop_202.png"})(game);
}

void buildTraps(Game& game) {
    opening(DefenceCenter, {"troop_501.png"})(game);
    slideTo(game, 0.5f);
    game.tap("troop_build");
}

void heal(Game& game) {
    opening(Hospital, {"select_all", "troop_201.png"})(game);
    slideTo(game, 0.5f);
    game.tap("ok");
    game.tap("heal");
    game.advance(2s);
}

/// The cards are the dealer's open one, the player's two, and then what is drawn.
std::function<void(Game&)> playing(const char* cards, std::vector<Target> moves) {
    // Captures by copy, because the function runs after playing has returned. Of cards just the
    // pointer is copied, so its text must live as long, as a literal does.
    return [=](Game& game) {
        game.server().run(std::string("cards ") + cards);
        opening(Casino, {"bg_casino_normal.png"})(game);
        for (const Target& move : moves) game.tap(move);
    };
}

void collectChips(Game& game) {
    game.advance(10min);
    opening(Casino, {"tag_gift_blue.png", "ok"})(game);
}

// In the victory the player stands on 10 and 10, and the dealer's 10 and drawn 7 make 17 against
// 20. A drawn 10 gives 20 on both sides for the draw, and 10 with 5 loses by 15 to 20.
const Tour kTour("city",
                 {
                     {"academy", opening(Academy)},
                     {"troop_research", opening(Academy, {"troop"})},
                     {"research_detail", openFinishedResearch},
                     {"militia", opening(Barrack)},
                     {"troops", opening(Barrack, {"troop"})},
                     {"train", opening(Barrack, {"troop", "troop_301.png"})},
                     {"defence_centre", buildTraps},
                     {"build_traps", opening(DefenceCenter, {"troop_501.png"})},
                     {"casino", opening(Casino)},
                     {"special_reward", collectChips},
                     {"blackjack", playing("10 2 1 12 3 4", {"blackjack_hit", "blackjack_hit", "blackjack_hit"})},
                     {"blackjack_victory", playing("10 10 10 7", {"blackjack_stand"})},
                     {"blackjack_draw", playing("10 10 10 10", {"blackjack_stand"})},
                     {"blackjack_defeat", playing("10 10 5 10", {"blackjack_stand"})},
                     {"hall_of_war", opening(HallOfWar)},
                     {"city_camp", opening(HallOfWar, {"city_camp"})},
                     {"hospital", opening(Hospital, {"select_all"})},
                     {"select_wounded", opening(Hospital, {"troop_201.png", "max"})},
                     {"hospital_resting", heal},
                     {"prison", opening(Prison)},
                     {"prisoner", opening(Prison, {"wait_for_execute"})},
                 });

} // namespace
