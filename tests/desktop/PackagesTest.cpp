// The check of the packages that ./play and ./test make on a system without apt.

#include "desktop/Programs.h"
#include "engine/core/Files.h"
#include "support/Paths.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

/// Runs the check with only the given programs on the PATH.
Program checkWith(const std::vector<std::string>& programs) {
    const std::string folder = sandbox::dataFolder() + "bin";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const std::string& program : programs)
        std::filesystem::create_symlink("/usr/bin/" + program, folder + '/' + program);
    return Program("env -i HOME=/nonexistent PATH='" + folder + "' /usr/bin/bash -c 'cd \"" + paths::sourceFolder()
                   + "\" && set -euo pipefail && source scripts/common.sh && check_without_apt'");
}

/// The Debian names and checks of the packages that a program shows.
std::vector<std::pair<std::string, std::string>> packagesShownByPrograms() {
    std::ifstream list(paths::sourceFolder() + "scripts/packages.txt");
    std::vector<std::pair<std::string, std::string>> found;
    for (std::string line; std::getline(list, line);) {
        std::istringstream words(line);
        std::string name, kind, program;
        if (!line.starts_with('#') && words >> name >> kind >> program && kind == "program")
            found.emplace_back(name, program);
    }
    return found;
}

TEST(Packages, AllAreFoundWhereTheyAreInstalled) {
    Program check("bash -c 'cd \"" + paths::sourceFolder()
                  + "\" && set -euo pipefail && source scripts/common.sh && check_without_apt'");
    EXPECT_EQ(check.exitStatus(), 0);
    EXPECT_EQ(check.output(), "");
}

TEST(Packages, EachAbsentOneIsNamedOnce) {
    const auto programs = packagesShownByPrograms();
    ASSERT_GE(programs.size(), 10u);
    Program check = checkWith({"grep", "find", "sed"});
    EXPECT_EQ(check.exitStatus(), 1);
    const std::string output = check.output();
    for (const auto& [name, program] : programs) {
        const std::string entry = name + " (program " + program + ")";
        EXPECT_EQ(output.find(entry), output.rfind(entry)) << entry << " more than once";
        EXPECT_THAT(output, testing::HasSubstr(entry));
    }
    // Without pkg-config the libraries are found by their headers.
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("library")));
    EXPECT_EQ(std::ranges::count(output, '\n'), 2) << output;
}

} // namespace
