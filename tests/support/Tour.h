#pragma once

#include "support/Game.h"

/// One screen of the tour, and how a player gets there.
struct TourStop {
    const char* name;
    std::function<void(Game&)> reach;
    Game::Start start = Game::Start::City;
    /// The tour fills in the window, and the language unless the stop has none.
    Game::Options options{.developed = true};
};

/// Makes a test of each stop, named Tour.<folder>_<stop>. It reaches the screen, saves its picture, opens the help page
/// if there is one, closes the popups, and fails on any of the game's `complaints` or a popup that stays alive.
///
/// The environment chooses VALDRUNE_TOUR_DIR (default: tour/ in the build folder), VALDRUNE_TOUR_LANGUAGE (en, th, cn
/// or tw) and VALDRUNE_TOUR_SIZE (1136x640). The folder gets <folder>-<stop>-<language>-<size>.png and an index.html
/// that lists them by language and size, so that tours in several of them can share the folder.
struct Tour {
    Tour(const char* folder, std::vector<TourStop> stops);
};

/// Writes the folder's index.html of the pictures in it.
void writeTourIndex(const std::string& folder);
