/*
 * Keeps the announced shutdown as one absolute time, so that the remaining time shrinks by itself
 * between messages instead of being counted down.
 */
#include "data/player/ServerShutdown.h"

#include "data/Arithmetic.h"

#include <optional>

namespace {

std::optional<int64_t> s_shutdownTime;

} // namespace

void server_shutdown::setTimeRemain(int64_t millis) {
    s_shutdownTime = millis > 0 ? std::optional(timeAfter(millis)) : std::nullopt;
}

bool server_shutdown::isAnnounced() {
    return s_shutdownTime.has_value();
}

int64_t server_shutdown::getTimeRemain() {
    return s_shutdownTime ? timeUntil(*s_shutdownTime) : 0;
}
