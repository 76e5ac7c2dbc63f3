#pragma once
/// The announced end of the game server's run, which the login record and a push both carry.

#include <cstdint>

namespace server_shutdown {

/// A value of 0 or less withdraws the announcement.
void setTimeRemain(int64_t millis);
bool isAnnounced();
/// 0 when no shutdown is announced or its time has come.
int64_t getTimeRemain();

} // namespace server_shutdown
