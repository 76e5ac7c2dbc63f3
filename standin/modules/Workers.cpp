/// Assigning workers to the farm, marketplace, mine and barrack, and calling them all back.

#include "standin/core/Clock.h"
#include "standin/modules/Modules.h"
#include "standin/rules/Players.h"
#include "standin/rules/Records.h"
#include "standin/rules/Trades.h"

#include <algorithm>

namespace standin {
namespace {

constexpr Millis kResetCooldown = 10 * kMinute;

void writeStocksAndWorkers(Writer& out, const Player& player) {
    for (const Trade& trade : kTrades) {
        writeStatus(out, player, trade.resource);
        out.i32(valueOf(player.workers, trade.building));
    }
}

void queryWorkers(Call& call, Player& player) {
    writeStocksAndWorkers(call.out.i64(timeUntil(player.workerResetAt)), player);
}

void assign(Call& call, Player& player, int buildingId, int more) {
    const Trade* trade = std::ranges::find(kTrades, buildingId, &Trade::building);
    if (trade == std::end(kTrades) || more < 0) return call.fail(Reason::NotFound);
    // Idle workers are what worker_max leaves after those placed in every building. With a maximum
    // of 50 and with 20 and 10 placed, 20 are idle and a request for 21 fails with NotEnough. The
    // building's own limit is checked afterwards, so a request too large for both reports
    // NotEnough.
    Amount idle = effect(player, "worker_max");
    for (const auto& [id, workers] : player.workers) idle -= workers;
    if (more > idle) return call.fail(Reason::NotEnough);
    if (more > effect(player, trade->workerLimit) - player.workers[buildingId]) return call.fail(Reason::OutOfRange);

    player.workers[buildingId] += more;
    for (const Trade& each : kTrades) call.out.i32(valueOf(player.workers, each.building));
}

void assignTail(Call& call, Player& player) {
    if (call.failedWith(Reason::NotEnough) || call.failedWith(Reason::OutOfRange))
        writeStocksAndWorkers(call.out, player);
}

void reset(Call& call, Player& player, bool forFree) {
    if (const Millis cooldown = timeUntil(player.workerResetAt); cooldown > 0) {
        // The max keeps the division below from meeting a zero factor. A started step is paid in
        // full, and an exact multiple still gains one: with a step of 60000, 150000 left costs
        // 150000 / 60000 + 1 = 3 times the base price, and so does 120000.
        const Millis step = std::max<Millis>(1, tables::buildings().number("worker_reset_cost_factor"));
        if (forFree) return call.fail(Reason::OutOfRange);
        if (!spend(player, status::Gold, tables::buildings().number("worker_reset_cost") * (cooldown / step + 1)))
            return call.fail(Reason::NotEnough);
    }
    // Workers are cleared only once the cooldown is over or the gold is paid, so a refused reset
    // leaves them in place.
    player.workers.clear();
    player.workerResetAt = now() + kResetCooldown;
    writeStatus(call.out.i64(kResetCooldown), player, status::Gold);
    for (const Trade& trade : kTrades) writeStatus(call.out, player, trade.resource);
}

void resetTail(Call& call, Player& player) {
    if (call.failedWith(Reason::NotEnough))
        writeStatus(call.out, player, status::Gold);
    else if (call.failedWith(Reason::OutOfRange))
        call.out.i64(timeUntil(player.workerResetAt));
    else
        return;
    // The worker count stands before the stock here, the reverse of writeStocksAndWorkers(), so
    // neither loop can replace the other.
    for (const Trade& trade : kTrades)
        writeStatus(call.out.i32(valueOf(player.workers, trade.building)), player, trade.resource);
}

} // namespace

void installWorkers() {
    handle(40505, queryWorkers);
    handle(40506, assign, assignTail);
    handle(40507, reset, resetTail);
}

} // namespace standin
