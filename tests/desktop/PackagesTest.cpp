// The check of the packages that ./play and ./test make on a system without apt.

#include "desktop/Programs.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace {

/// The Debian names of all the packages.
std::vector<std::string> packageNames() {
    std::ifstream list(paths::sourceFolder() + "scripts/packages.txt");
    std::vector<std::string> names;
    for (std::string line; std::getline(list, line);) {
        std::istringstream words(line);
        std::string name;
        if (!line.starts_with('#') && words >> name) names.push_back(name);
    }
    return names;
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
    Program check = runScripts("check_without_apt", {"grep", "find", "sed"});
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

TEST(Packages, AnInstallThatIsRefusedEndsByNamingWhatToInstall) {
    // Nothing is installed, and whoever installs refuses: sudo for a user who may not use it, apt-get for root.
    Program install = runScripts("install_packages", {"grep", "awk", "sed", "env", "mkdir"},
                                 {{"dpkg-query", "true"},
                                  {"sudo", "echo 'adda is not in the sudoers file.' >&2; exit 1"},
                                  {"apt-get", "echo 'E: Could not open lock file' >&2; exit 100"}});
    EXPECT_EQ(install.exitStatus(), 1);
    std::string output = install.output();
    ASSERT_TRUE(output.ends_with('\n')) << output;
    output.pop_back();
    const std::string last = output.substr(output.rfind('\n') + 1);
    EXPECT_THAT(last, testing::StartsWith("The packages could not be installed. Please install, as root: "));
    const auto names = packageNames();
    ASSERT_GE(names.size(), 10u);
    for (const std::string& name : names) EXPECT_THAT(last, testing::HasSubstr(' ' + name)) << output;
}

} // namespace
