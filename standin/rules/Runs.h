#pragma once
/// Level runs, for campaign levels and lairs alike. The client plays the floors alone; the stand-in lays them out and
/// believes a report only as far as they allow.

#include "standin/core/Server.h"
#include "standin/rules/Goods.h"
#include "standin/rules/Troops.h"

namespace standin {

constexpr int kTopRank = 3;

struct RunReport {
    int score = 0; ///< The percentage of the enemies defeated.
    Amount exp = 0;
    Rewards obtained;
};
void read(Reader& in, RunReport& report);

bool mayDrop(const Element& level, Reward::Kind kind, int id);
/// Rolls the level's drops and adds up its experience. A lair replaces the drops with its own.
Run planRun(const Element& level);
/// The starting state of a run: rules, morale, runes, drops and floors.
void writeRun(Writer& out, const Player& player, const Run& run, const TroopCounts& troops);

/// The report of a player who found everything.
inline RunReport perfectReport(const Run& run) {
    return {100, run.exp, run.drops};
}
/// Gives what the report may claim, noting the drops in `notices`, and returns the experience gained.
Amount settleRun(Player& player, const Run& run, const RunReport& report, Notices& notices);
/// The tail of Reason::AlreadyDone after a report: inventory, crafts and hero progress.
void staleReportTail(Call& call, Player& player);

/// Other floors than its own for the next run that is written.
enum class Floors { Usual, Deadly, Showcase };
void setNextFloors(Floors floors);
/// The bytes from the floor count on.
void setNextFloors(std::string bytes);

} // namespace standin
