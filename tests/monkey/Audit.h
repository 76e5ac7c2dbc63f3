#pragma once
/// What must be true of the client whatever has been done to it.

#include <chrono>
#include <set>
#include <string>
#include <vector>

class StandIn;

/// A line for each value in which the signed-in player differs from the stand-in's record. `countedFor` is at least
/// the time since the login record, whose stocks the client has counted on from then.
std::vector<std::string> differencesFrom(StandIn& server, std::chrono::milliseconds countedFor);

/// The passwords and tokens that the client has held, to be looked for where they must not be.
class Secrets {
public:
    void add(const std::string& secret);
    /// Adds those that the client holds now.
    void collect();
    size_t count() const { return m_secrets.size(); }

    bool appearIn(const std::string& text) const;
    /// The files in the data folder that hold one in clear.
    std::vector<std::string> tellingFiles() const;

private:
    std::set<std::string> m_secrets;
};
