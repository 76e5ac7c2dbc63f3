#pragma once
/// How armies leave a city, travel, stay somewhere and come home. What they do on arrival is up to the modules.

#include "standin/rules/Orders.h"
#include "standin/rules/Post.h"
#include "standin/rules/Records.h"
#include "standin/rules/Troops.h"

namespace standin {

constexpr Millis kWaitAtLair = 2 * kHour;

/// A march with its owner. It lasts until the owner's next order is started or ended.
struct Marching {
    Player* owner = nullptr;
    Order* order = nullptr;

    explicit operator bool() const { return order != nullptr; }
    March* operator->() const { return &*order->march; }
    Millis elapsed() const;
    bool isRallying() const { return elapsed() < (*this)->rally; }
    /// Arrived, and not yet on its way back.
    bool isAtTarget() const;
};

struct Errand {
    /// Called once the march is there; it may turn it back or change its stay.
    void (*arrive)(Marching march);
    /// Called when the stay ends, or is cut short by turnBack().
    void (*leave)(Marching march) = nullptr;
    /// The troops stay where they go, so the march has no way back.
    bool oneWay = false;
};
void defineErrand(Purpose purpose, Errand errand);
/// Registers the order type and its alarms.
void installMarchOrders();

std::vector<Marching> marchesWhere(const std::function<bool(Marching)>& test);
Marching findMarch(PlayerId ownerId, int orderId);
/// Attackers and scouts that have yet to reach the player's city or camp.
std::vector<Marching> marchesAgainst(const Player& player);
std::vector<Marching> marchesOnWonder();

/// The war page of a member's alliance.
struct Wars {
    bool wonderThreatened = false;
    std::vector<Marching> attacks;
    std::vector<Marching> rallies;
};
Wars warsOf(const Player& member);

/// Takes the troops out of the city and sends them off. A plan that leaves `go` at 0 travels at the troops' speed.
Marching startMarch(Player& player, March plan, const TroopCounts& troops);
/// Sets the alarms anew after the length of a phase that is not over has changed.
void reschedule(Marching march);
/// Sends a march home from where it is.
void turnBack(Marching march);
/// The same, with a mail that says why.
template <class... Values>
void turnBack(Marching march, Usage why, const Values&... values) {
    notify(*march.owner, why, values...);
    turnBack(march);
}
/// Starts the way home of troops that are away but not in a march of their owner's.
void sendHome(Player& player, Cell from, const TroopCounts& troops);

/// Leaves the troops of a march, its allies' too, at a place that `post` describes.
void station(Marching march, const Station& post);
Cell cellOf(const Station& station);
/// Sends home the player's stations that pass the test.
void withdrawStations(Player& player, const std::function<bool(const Station&)>& test);

Amount totalOf(const March& march);
/// Counts the armies of the army button and those that wait at a lair.
void updateArmyBadges(Player& player);

/// Why a request may not send one more army with these troops, if there is a reason.
std::optional<Reason> whyNotMarch(const Player& player, const TroopCounts& troops);
/// Answers a request for a march, or fails it and returns false.
bool launch(Call& call, Player& player, const March& plan, const TroopCounts& troops);
/// The tail of a request whose troop list follows fields of these types.
template <class... Leading>
void marchTail(Call& call, Player& player) {
    std::tuple<Leading..., TroopCounts> fields;
    std::apply([&](auto&... field) { (read(call.in, field), ...); }, fields);
    if (call.failedWith(Reason::NotFound)) writeMissingTroop(call.out, player, std::get<TroopCounts>(fields));
}

/// How a request names an army.
struct ArmyReference {
    ArmyStatus status = ArmyStatus::Marching;
    PlayerId ownerId = kNone;
    int orderId = kNone;
    Cell cell;
};
void read(Reader& in, ArmyReference& army);
inline Marching findMarch(const ArmyReference& army) {
    return findMarch(army.ownerId, army.orderId);
}

/// An entry of an army list, as `viewer` sees it.
void writeArmy(Writer& out, const Player& viewer, Marching march);
void writeArmies(Writer& out, const Player& viewer, const std::vector<Marching>& marches);

} // namespace standin
