// The page that lists the tour's pictures.

#include "support/Sandbox.h"
#include "support/Tour.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using testing::HasSubstr;
using testing::Not;

TEST(ScreenIndex, ListsEachLanguageAndSizeApart) {
    const std::string folder = sandbox::dataFolder() + "tour";
    std::filesystem::create_directories(folder);
    // The third name has hyphens within its page part, so language and size have to be read from
    // the end. The last two lack a size and must stay off the page even though they are pictures.
    for (const char* name :
         {"city-main-en-1136x640", "city-main-th-960x640", "map-army-list-en-1136x640", "city-main-en", "notes"})
        std::ofstream(folder + '/' + name + ".png");
    std::ofstream(folder + "/readme.txt");

    writeTourIndex(folder);
    std::stringstream page;
    page << std::ifstream(folder + "/index.html").rdbuf();
    // The th picture is created between the two en ones, yet both en rows must come under one
    // heading. The closing [^\n]*\n$ lets nothing follow the row of the th picture.
    EXPECT_THAT(page.str(), testing::ContainsRegex("<h2>en 1136x640</h2>\n.*city-main-en-1136x640.png.*\n"
                                                   ".*map-army-list-en-1136x640.png.*\n<h2>th 960x640</h2>\n"
                                                   ".*city-main-th-960x640.png[^\n]*\n$"));
    EXPECT_THAT(page.str(), HasSubstr("src=\"map-army-list-en-1136x640.png\""));
    EXPECT_THAT(page.str(), Not(HasSubstr("\"city-main-en.png\"")));
    EXPECT_THAT(page.str(), Not(HasSubstr("notes")));
    EXPECT_THAT(page.str(), Not(HasSubstr("readme")));
}

} // namespace
