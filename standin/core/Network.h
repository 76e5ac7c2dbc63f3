#pragma once
/// The sockets, standard input and the timer: everything that waits.

#include "standin/core/Codes.h"

#include <string>
#include <vector>

namespace standin::network {

struct Options {
    bool anyPort = false; ///< Let the system choose every port.
    /// Listens on these, in the order of the ready line (update, each game server, payment), in place of the files'.
    std::vector<int> ports;
    int payPort = 47103;
    std::string addressFolder;
    bool control = false;
    bool exitWithInput = false;
    bool virtualClock = false;
};

Millis wallClock();

/// Listens, prints the line that names the ports and serves until told to stop. False when it could not start.
bool serve(const Options& options);

/// Writes at most that many bytes at a time; 0 for no limit.
void limitWrites(int bytes);
/// While set, every new connection is closed at once.
void refuseConnections(bool refuse);

} // namespace standin::network
