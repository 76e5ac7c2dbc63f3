#pragma once
/// A player who starts from nothing and does what the main quest asks, by touches alone. Of the stand-in only the clock
/// is moved. Newcomer.cpp follows the quests, NewcomerCity.cpp builds and trains, and NewcomerWar.cpp fights.

#include "data/city/BuildingId.h"
#include "data/player/Player.h"
#include "support/Game.h"
#include "support/MapReplies.h"

#include <set>

class Cost;
class Level;
class Quest;
class Troop;
class UpgradeLevel;

class Newcomer final : public Game {
public:
    Newcomer();

    static Player& me() { return *Player::getInstance(); }
    static const Quest& mainQuest();

    /// From the city and back: does the main quest, with whatever has to come before it, and claims its reward.
    void finishMainQuest();

    /// The time since the first login, all timers waited out.
    Duration timePlayed() const;
    /// The longest that there was nothing to do but wait for resources or energy.
    Duration longestShortage() const { return m_longestShortage; }
    bool hasHeardTip(int groupId) const;

    /// Also sends the guide away.
    void settle() override;

protected:
    void runFrame(Duration time) override;

private:
    void pursue(const Quest& quest);
    void tapBanner();
    void tapAll(std::initializer_list<Target> targets);
    void returnToCity();
    /// In leaps, since hours pass so.
    void waitUntil(const std::function<bool()>& condition, const std::string& what);
    void waitForStock(const std::function<bool()>& suffices, const std::string& what);
    void waitForOrders();

    void useItem(const char* category, int itemId, const char* verb, int times = 1);
    void openGear(bool isWorn);
    void playBlackjack();

    void open(BuildingId id);
    void build(BuildingId id, int level);
    void research(int id, int level);
    void prepareFor(const UpgradeLevel& level);
    void saveUp(const std::vector<Ref<Cost>>& costs, int64_t times = 1);
    void assignWorkers(BuildingId id);
    void train(const Troop& troop, int64_t amount);

    void fillArmy();
    /// Plays the board that is about to open, and leaves its result. False after a defeat.
    bool fight();
    void winCampaignUpTo(const Level& goal);
    bool attempt(const Level& level);
    void march(Cell target, std::initializer_list<Target> orders);
    void clearLair(int level);

    int64_t m_startMillis;
    Duration m_longestShortage{};
    std::set<int> m_levelsWon;
};
