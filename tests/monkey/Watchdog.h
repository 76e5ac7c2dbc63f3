#pragma once

class Journal;

/// Ends a run that has stopped moving. Before it does, it writes the journal's last lines and the stack of every
/// thread to the standard error, so that the hang can be read without repeating it.
namespace watchdog {

/// Once in each process that plays, before the first `restart`.
void watch(const Journal& journal);
/// The run ends unless this is called again within so many seconds of real time.
void restart(unsigned seconds);

} // namespace watchdog
