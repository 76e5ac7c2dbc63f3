#pragma once

#include <string>
#include <vector>

/// A measurement in a process of its own, set up like a test's (see support/Sandbox.h), so that it can make a `Game`.
///
///     const Probe kLaunch("launch", [] { Game game = Game::inCity(); ...; return std::vector{seconds}; });
class Probe {
public:
    using Body = std::vector<double> (*)();

    Probe(std::string name, Body body);

    /// Starts the process, and returns the body's figures; none if it failed.
    std::vector<double> run() const;

    /// For main(): if this process was started as a probe, runs it and exits.
    static void serve(int argc, char** argv);

private:
    std::string m_name;
};
