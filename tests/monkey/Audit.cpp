#include "monkey/Audit.h"

#include "data/city/Building.h"
#include "data/city/Research.h"
#include "data/hero/Hero.h"
#include "data/items/GearData.h"
#include "data/items/Item.h"
#include "data/orders/PendingOrder.h"
#include "data/player/Player.h"
#include "data/settings/Profile.h"
#include "data/troops/TroopCache.h"
#include "data/troops/TroopData.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "support/StandIn.h"

#include <filesystem>

namespace {

class Comparison {
public:
    Comparison(StandIn& server, Player& player, std::chrono::milliseconds countedFor)
        : m_server(server), m_player(player), m_countedFor(countedFor) {}

    std::vector<std::string> run() {
        compareStocks();
        compareCity();
        compareTroops();
        compareIds("gears", m_player.getGearDataArray());
        compareIds("orders", m_player.getPendingOrderArray());
        compare("get allianceId", m_player.getAllianceId());
        compare("get row", m_player.getPositionRow());
        compare("get column", m_player.getPositionColumn());
        compare("get hero/level", m_player.getCurrentHero()->getLevel());
        compare("get hero/exp", m_player.getCurrentHero()->getExp());
        compare("get hero/skillPoints", m_player.getCurrentHero()->getSkillPoint());
        return m_differences;
    }

private:
    void compareStocks() {
        for (const int code : {Status::Food, Status::Silver, Status::Ore, Status::Militia})
            compare(strFormat("amount %d", code), m_player.getStatus(code), roundingSlack(code));
        for (const int code : {Status::Gold, Status::GoldDust, Status::GearEssence, Status::RuneEssence, Status::Honor,
                               Status::Prestige})
            compare(strFormat("amount %d", code), m_player.getStatus(code));
        for (const Item* item : ItemCache::getInstance()->getItemArray())
            compare(strFormat("amount %d", item->getId()), m_player.getItemCount(item->getId()));
    }

    /// Both sides count a stock from the same moments, since what the stand-in sends arrives when it is sent, and
    /// differ only in where they round. Each division leaves less than a unit behind, whatever it carries on. The
    /// client's sum has three for silver, ore and militia: one for what was made and two for a timed boost's part
    /// (its share of an interval in which it ran out is a second division). Food has seven: those three, one for what
    /// was eaten, two for the upkeep boost's part and one for the rebate. The stand-in's sum has one. The stand-in
    /// also rounds its rate per hour after each per-mille step that the client takes as a share of the amount instead
    /// (a timed boost; for food also the upkeep reduction), so that it may fall behind by up to a unit an hour for
    /// each, since the stock last came whole from the server, as a login record brings them all.
    int64_t roundingSlack(int code) const {
        const bool isFood = code == Status::Food;
        const int64_t divisions = (isFood ? 7 : 3) + 1;
        const int64_t stepsPerHour = isFood ? 2 : 1;
        return divisions + stepsPerHour * std::chrono::ceil<std::chrono::hours>(m_countedFor).count();
    }

    void compareCity() {
        for (const BuildingData* building : m_player.getBuildingDataArray())
            compare(strFormat("get buildings/%d", static_cast<int>(building->getBuilding()->getId())),
                    building->getLevel());
        for (const Research* research : ResearchCache::getInstance()->getResearchArray()) {
            const ResearchData* held = m_player.getResearchData(research->getId());
            compare(strFormat("get researches/%d", research->getId()), held ? held->getLevel() : 0);
        }
    }

    void compareTroops() {
        for (const Troop* troop : TroopCache::getInstance()->getTroopArray()) {
            const TroopData* held = m_player.getTroopData(troop->getId());
            const std::string path = strFormat("get troops/%d/", troop->getId());
            compare(path + "amount", held ? held->getAmount() : 0);
            compare(path + "wounded", held ? held->getWounded() : 0);
            compare(path + "dispatched", held ? held->getDispatch() : 0);
        }
    }

    template <class Record>
    void compareIds(const char* list, const std::vector<Ref<Record>>& records) {
        std::multiset<int64_t> ours;
        std::multiset<int64_t> theirs;
        for (const Record* record : records) ours.insert(record->getId());
        while (const auto id = ask(strFormat("get %s/%zu/id", list, theirs.size()))) theirs.insert(*id);
        if (ours != theirs)
            m_differences.push_back(
                strFormat("%s: %zu here, %zu there, or other ids", list, ours.size(), theirs.size()));
    }

    /// What the stand-in has no entry for counts as 0.
    void compare(const std::string& question, int64_t ours, int64_t slack = 0) {
        const int64_t theirs = ask(question).value_or(0);
        if (std::abs(ours - theirs) > slack)
            m_differences.push_back(question + ": " + std::to_string(ours) + " here, " + std::to_string(theirs)
                                    + " there");
    }

    std::optional<int64_t> ask(const std::string& question) {
        const std::string answer = m_server.ask("as " + std::to_string(m_player.getID()) + ' ' + question);
        return answer.starts_with("ok ") ? parseNumber<int64_t>(answer.substr(3)) : std::nullopt;
    }

    StandIn& m_server;
    Player& m_player;
    std::chrono::milliseconds m_countedFor;
    std::vector<std::string> m_differences;
};

} // namespace

std::vector<std::string> differencesFrom(StandIn& server, std::chrono::milliseconds countedFor) {
    return Comparison(server, *Player::getInstance(), countedFor).run();
}

void Secrets::add(const std::string& secret) {
    constexpr size_t kShortest = 6; // less could turn up by chance
    if (secret.size() >= kShortest) m_secrets.insert(secret);
}

void Secrets::collect() {
    if (const Player* player = Player::getInstance()) add(player->getPassword());
    add(Profile::getInstance()->getOuterAccessToken());
    add(Profile::getInstance()->getOuterRefreshToken());
}

bool Secrets::appearIn(const std::string& text) const {
    return std::ranges::any_of(m_secrets, [&](const std::string& secret) { return text.find(secret) != text.npos; });
}

std::vector<std::string> Secrets::tellingFiles() const {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sandbox::dataFolder()))
        if (entry.is_regular_file() && appearIn(files::read(entry.path()).value())) paths.push_back(entry.path());
    return paths;
}
