// Sockets of the tests' own on the loopback address.
#pragma once

/// A TCP socket bound, with address reuse, to that port of 127.0.0.1 (0 for one of the system's choice); -1 if the
/// port cannot be had.
int bindLoopback(int port);
/// The port that a bound socket has.
int localPort(int descriptor);
