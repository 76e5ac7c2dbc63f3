/// The desktop program's command line.
#pragma once

#include "engine/core/Geometry.h"
#include "hosts/desktop/platform/SimulatedPlatform.h"

#include <optional>
#include <string>

struct Options {
    std::string contentFolder; ///< absolute, like the next, and ending in "/"
    std::string dataFolder;
    Size frame;
    PlatformOptions platform;

    /// Reads the arguments, checks both folders and makes and locks the data folder. Returns an exit status when the
    /// program should end here, having printed the help, the version or one line on what is wrong.
    std::optional<int> read(int argc, char** argv);
};
