/*
 * Works out where a march is, what it is doing and which texts describe it. Nothing steps a march
 * forward: getProgress compares the elapsed time with the durations of the route, and the phase,
 * countdowns, angle and map position all derive from that. The server status is the one other
 * input, as it holds a march at its target until the arrival is confirmed. Completed marches take
 * a separate path that reads troops and notices into player data.
 */
#include "data/orders/PendingOrderTroopMarch.h"

#include "data/Arithmetic.h"
#include "data/player/Notice.h"
#include "data/player/Player.h"
#include "data/text/Phrases.h"
#include "data/text/StringResCache.h"
#include "data/troops/TroopCache.h"
#include "yk/network/YkSocketBuffer.h"

#include <cmath>

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

/// Harvesting and waiting at a lair are the only stays with a countdown.
bool hasTimedStay(MarchPurpose purpose) {
    return purpose == MarchPurpose::Harvest || purpose == MarchPurpose::AttackLair;
}

std::string textAtTarget(MarchPurpose purpose, MarchPhase phase) {
    switch (purpose) {
    case MarchPurpose::Harvest: return tr("harvesting");
    case MarchPurpose::AttackLair: return tr("wait_attack_lair");
    case MarchPurpose::AttackCity:
    case MarchPurpose::AttackCamp: return tr("combating");
    case MarchPurpose::Scout: return tr("scouting");
    // The other purposes have text only while waiting; during the stay itself the text is empty.
    default: return phase == MarchPhase::Waiting ? tr("waiting") : "";
    }
}

} // namespace

void PendingOrderTroopMarch::decode(YkSocketBuffer* buffer) {
    PendingOrder::decode(buffer);
    m_route.purpose = static_cast<MarchPurpose>(buffer->readInt());
    // Braced initializers are evaluated from left to right, so the row is read before the column.
    // As plain function arguments the two reads would have no fixed order.
    m_route.source = {.row = buffer->readInt(), .column = buffer->readInt()};
    m_route.destination = {.row = buffer->readInt(), .column = buffer->readInt()};
    m_route.rallyDuration = saturated(buffer->readLongLong());
    m_route.goDuration = saturated(buffer->readLongLong());
    m_route.doDuration = saturated(buffer->readLongLong());
    m_route.backDuration = saturated(buffer->readLongLong());
    m_serverStatus = buffer->readInt();
    m_load = buffer->readLongLong();
    m_troop = TroopCache::getInstance()->getTroop(buffer->readInt());
    decodePlayer(buffer);
    // Must come last, since the phase depends on the times, the route and the server status read
    // above. The map's memory thus starts at the phase in which the march arrives here.
    m_lastStatus = getStatus();
}

void PendingOrderTroopMarch::decodeComplete(YkSocketBuffer* buffer) {
    PendingOrder::decodeComplete(buffer);
    m_route.purpose = static_cast<MarchPurpose>(buffer->readInt());
    decodePlayer(buffer);

    Player* signedIn = Player::getInstance();
    // The march's player is never null here, because decodePlayer has just created it.
    const bool isOwn = signedIn && signedIn->getID() == getPlayer()->getID();
    // The troops that came home and what they brought count together, or neither does.
    const Ref<Player> receiver = signedIn ? Ref<Player>(signedIn) : makeRef<Player>();
    // With nobody signed in, a blank player stands in, so the same bytes are still read. Troops of
    // someone else's march go into that march's own player record, not into the signed-in player.
    receiver->decodeWhole(buffer, [&](Player& player) {
        const bool isRehearsal = &player != receiver.get(); // which must leave the march's own record alone too
        (isOwn || isRehearsal ? &player : getPlayer())->decodeTroopData(buffer);
        makeRef<NoticeGroup>()->decode(buffer, player);
    });
}

void PendingOrderTroopMarch::copy(const PendingOrder* other) {
    PendingOrder::copy(other);
    if (const auto* march = dynamic_cast<const PendingOrderTroopMarch*>(other)) {
        m_route = march->m_route;
        m_serverStatus = march->m_serverStatus;
        m_load = march->m_load;
        m_troop = march->m_troop;
    }
}

// ---- Phases ----

PendingOrderTroopMarch::Progress PendingOrderTroopMarch::getProgress() const {
    // Each step takes a finished phase off the elapsed time, leaving the time spent in the next.
    // With rally 60, go 300 and stay 120, an elapsed time of 400 leaves 340 after the rally and 40
    // after the trip: 40 into Waiting, or 40 into Doing once the server has confirmed.
    int64_t elapsed = getTimeElapsed();
    if (elapsed < m_route.rallyDuration) return {MarchPhase::Rallying, elapsed};
    elapsed -= m_route.rallyDuration;
    if (elapsed < m_route.goDuration) return {MarchPhase::Going, elapsed};
    elapsed -= m_route.goDuration;
    // Waiting has no upper limit, so even a march whose whole time has run out stays here until
    // the server status changes. Setting that status can therefore make it jump straight to
    // Returning or Done.
    if (m_serverStatus < kServerStatusArrived) return {MarchPhase::Waiting, elapsed};
    // The strict comparison skips a phase of duration 0, which also keeps such a phase away from
    // the division in between.
    if (elapsed < m_route.doDuration) return {MarchPhase::Doing, elapsed};
    elapsed -= m_route.doDuration;
    if (elapsed < m_route.backDuration) return {MarchPhase::Returning, elapsed};
    return {MarchPhase::Done, 0};
}

MarchPhase PendingOrderTroopMarch::getStatus() const {
    return getProgress().phase;
}

// Gives 0 before the phase and the full duration after it, so the remaining time falls from the
// full duration to 0 and stays there. For a trip of 300 that is 0 while Rallying and 300 while
// Waiting. The comparison relies on the MarchPhase values being in order of time.
int64_t PendingOrderTroopMarch::getElapsedIn(MarchPhase phase, int64_t duration) const {
    const Progress progress = getProgress();
    if (progress.phase == phase) return progress.elapsed;
    return progress.phase < phase ? 0 : duration;
}

int64_t PendingOrderTroopMarch::getRallyTimeElapsed() const {
    return getElapsedIn(MarchPhase::Rallying, m_route.rallyDuration);
}

int64_t PendingOrderTroopMarch::getGoTimeElapsed() const {
    return getElapsedIn(MarchPhase::Going, m_route.goDuration);
}

int64_t PendingOrderTroopMarch::getDoTimeElapsed() const {
    // Waiting comes before Doing, so getElapsedIn would answer 0 here. The full duration makes the
    // remaining stay read 0 until the stay has really begun.
    if (getStatus() == MarchPhase::Waiting) return m_route.doDuration;
    return getElapsedIn(MarchPhase::Doing, m_route.doDuration);
}

int64_t PendingOrderTroopMarch::getReturnTimeElapsed() const {
    const Progress progress = getProgress();
    return progress.phase == MarchPhase::Returning ? progress.elapsed : 0;
}

// Only the phases in which the troops move can be shortened; the base class's rule about help
// plays no part.
bool PendingOrderTroopMarch::canSpeedUp() const {
    const MarchPhase phase = getStatus();
    return phase == MarchPhase::Going || phase == MarchPhase::Returning;
}

// ---- Texts ----

std::string PendingOrderTroopMarch::getTimeText() const {
    switch (getStatus()) {
    case MarchPhase::Rallying: return clockText(getRallyTimeRemain());
    case MarchPhase::Going: return clockText(getGoTimeRemain());
    // The end of the wait depends on the server, so there is no time to count down, only a
    // placeholder where a countdown will follow.
    case MarchPhase::Waiting: return hasTimedStay(m_route.purpose) ? "??:??:??" : "";
    case MarchPhase::Doing: return hasTimedStay(m_route.purpose) ? clockText(getDoTimeRemain()) : "";
    default: return PendingOrder::getTimeText();
    }
}

std::string PendingOrderTroopMarch::getContentText() const {
    const MarchPhase phase = getStatus();
    // The comparison covers Done as well as Returning. A march with the purpose Return shows this
    // text from its first phase on.
    if (m_route.purpose == MarchPurpose::Return || phase >= MarchPhase::Returning) return tr("return_to_city");
    if (phase == MarchPhase::Rallying) return getHeadingText("rally");
    if (phase == MarchPhase::Going) return getHeadingText("move_to");
    return textAtTarget(m_route.purpose, phase);
}

std::string PendingOrderTroopMarch::getHeadingText(const char* verbKey) const {
    const auto [row, column] = m_route.destination;
    if (row == -1 && column == -1) return strFormat("%s(%s)", tr(verbKey).c_str(), tr("wonder").c_str());
    // The column is printed first, as x before y: row 12 and column 40 appear as (40,12).
    return strFormat("%s(%d,%d)", tr(verbKey).c_str(), column, row);
}

std::string PendingOrderTroopMarch::getCompleteText() const {
    switch (m_route.purpose) {
    case MarchPurpose::Harvest: return tr("harvest_end");
    case MarchPurpose::Scout: return tr("scout_complete");
    case MarchPurpose::Camp:
    case MarchPurpose::JoinArmy: return tr("map_occupied_success");
    case MarchPurpose::JoinRally: return tr("rally_point_reachd");
    case MarchPurpose::ConquerWonder: return tr("conquest_wonder");
    case MarchPurpose::GarrisonWonder: return tr("troop_arrive_at_wonder");
    default: return tr("troop_return");
    }
}

// ---- On the map ----

std::string PendingOrderTroopMarch::getTroopAnimationFormat() const {
    // Without a troop the march is drawn as a scout. The count below makes the same choice, and
    // the two must agree for the frames to match.
    return m_troop ? m_troop->getAnimation() : TroopCache::getInstance()->getScoutAnimation();
}

int PendingOrderTroopMarch::getTroopAnimationCount() const {
    return m_troop ? m_troop->getAnimationCount() : TroopCache::getInstance()->getScoutAnimationCount();
}

PendingOrderTroopMarch::Cell PendingOrderTroopMarch::getHome() const {
    const Player* owner = getPlayer();
    // The way back leads to the owner's position as held in the player record, which may differ
    // from the cell the march left. The source serves only when no owner is known.
    return owner ? Cell{owner->getPositionRow(), owner->getPositionColumn()} : m_route.source;
}

float PendingOrderTroopMarch::getAngle(float columnScale) const {
    // Rallying counts as outbound, so the troops already face their target. From Waiting on, the
    // heading is the one for the way home.
    const bool isOutbound = getStatus() <= MarchPhase::Going;
    const Cell from = isOutbound ? m_route.source : m_route.destination;
    const Cell to = isOutbound ? m_route.destination : getHome();
    // Widening to 64 bits before subtracting keeps cells far apart from overflowing an int.
    const auto rows = static_cast<float>(int64_t{to.row} - from.row);
    const auto columns = static_cast<float>(int64_t{to.column} - from.column);
    // Two rows and one column at a scale of 2 give 45 degrees. Negative differences give the other
    // quadrants, and identical cells give 0.
    return std::atan2(rows, columns * columnScale) * kDegreesPerRadian;
}

Point PendingOrderTroopMarch::getCurrentCoord() const {
    const auto at = [](Cell cell) { return Point{static_cast<float>(cell.column), static_cast<float>(cell.row)}; };
    // Phase and elapsed time come from a single reading. Two calls could straddle a phase change
    // and pair one phase with the time of another.
    const auto [phase, elapsed] = getProgress();
    switch (phase) {
    case MarchPhase::Rallying: return at(m_route.source);
    case MarchPhase::Going: return between(m_route.source, m_route.destination, elapsed, m_route.goDuration);
    case MarchPhase::Returning: return between(m_route.destination, getHome(), elapsed, m_route.backDuration);
    case MarchPhase::Done: return at(getHome());
    default: return at(m_route.destination);
    }
}

/// A march is only ever inside a phase of positive duration.
Point PendingOrderTroopMarch::between(Cell from, Cell to, int64_t elapsed, int64_t duration) {
    const auto along = [&](int start, int end) {
        // Multiplying before dividing keeps the fraction: from column 10 to 20, with 150 of 300
        // elapsed, 10 * 150 / 300 adds 5 and gives 15. The product is saturated because a long
        // distance times a long time could overflow.
        const int64_t covered = saturatedProduct(int64_t{end} - start, elapsed);
        return static_cast<float>(start) + static_cast<float>(covered) / static_cast<float>(duration);
    };
    return {along(from.column, to.column), along(from.row, to.row)};
}
