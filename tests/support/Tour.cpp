/*
 * Saves a picture of each tour stop's screen, checks that the screen can be left, and keeps an
 * HTML index of the pictures. Tour registers one googletest test per stop; each runs as a Visit,
 * which starts its own Game from the stop's options and the environment, then rewrites the index
 * after its screenshot. The index is rebuilt from the file names alone, so the name pattern in
 * TestBody and the parsing in writeTourIndex must change together.
 */
#include "support/Tour.h"

#include "data/text/Help.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "shell/help/HelpPopupLayer.h"
#include "support/Paths.h"
#include "yk/ui/YkPopupLayer.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>

namespace {

// A variable that is set but empty counts as set and gives "", not the fallback.
std::string setting(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value ? value : fallback;
}

Language languageNamed(const std::string& name) {
    const std::map<std::string, Language> languages{{"cn", Language::SimplifiedChinese},
                                                    {"tw", Language::TraditionalChinese},
                                                    {"en", Language::English},
                                                    {"th", Language::Thai}};
    return languages.at(name);
}

// "1136x640" gives 1136 by 640: the first parse gets the whole text and relies on stopping at the
// x. Without an x, npos + 1 wraps to 0, so "640" gives a square.
Size sizeNamed(const std::string& name) {
    return {parseNumber<float>(name).value(), parseNumber<float>(name.substr(name.find('x') + 1)).value()};
}

class Visit : public testing::Test {
public:
    Visit(std::string name, TourStop stop) : m_name(std::move(name)), m_stop(std::move(stop)) {}

    void TestBody() override {
        const std::string language = setting("VALDRUNE_TOUR_LANGUAGE", "en");
        const std::string folder = setting("VALDRUNE_TOUR_DIR", paths::buildFolder() + "tour");
        Game::Options options = m_stop.options;
        const std::string sizeName = setting("VALDRUNE_TOUR_SIZE", "1136x640");
        options.window = sizeNamed(sizeName);
        if (options.language) options.language = languageNamed(language);

        Game game(m_stop.start, options);
        m_stop.reach(game);
        std::filesystem::create_directories(folder);
        game.screenshot(folder + '/' + m_name + '-' + language + '-' + sizeName + ".png");
        writeTourIndex(folder);
        if (m_stop.start == Game::Start::City) leave(game);
        // Checked after leave(), so that complaints raised while closing popups count too.
        EXPECT_THAT(game.complaints(), testing::IsEmpty());
    }

private:
    static void leave(Game& game) {
        const auto open = game.popups();
        // Taken before the help page opens, so it is not among them. These references keep the
        // closed popups valid to inspect: a count of 1 later means that only this list still holds
        // one.
        std::vector<Ref<YkPopupLayer>> held(open.begin(), open.end());
        if (game.canTap("button_help.png")) {
            game.tap("button_help.png");
            const auto* help = game.find<HelpPopupLayer>();
            EXPECT_TRUE(help && !help->getHelp().getTitle().empty()) << "the help button opens an empty page";
        }
        game.closeAllPopups();
        // The topmost first, since a popup holds the one that stepped aside for it.
        for (; !held.empty(); held.pop_back())
            EXPECT_TRUE(held.back()->isRunning() || held.back()->getReferenceCount() == 1)
                << "the popup with tag " << held.back()->getTag() << " is still alive after it has closed";
    }

    std::string m_name;
    TourStop m_stop;
};

} // namespace

// Stops run side by side, so each lists the folder under a lock; the last one sees all pictures.
void writeTourIndex(const std::string& folder) {
    // The lock is on the folder itself and lasts until close(). It has to cover both the listing
    // and the writing, or a slower test could overwrite a newer index with an older list.
    const int lock = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    flock(lock, LOCK_EX);
    // By language and window size, each with its pictures. Names from before sizes were part of them are left out.
    std::map<std::string, std::set<std::string>> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().stem();
        const size_t sizeStart = name.rfind('-');
        // Without the check for 0, sizeStart - 1 would wrap around and search the whole name
        // again.
        const size_t languageStart =
            sizeStart == name.npos || sizeStart == 0 ? name.npos : name.rfind('-', sizeStart - 1);
        if (entry.path().extension() != ".png" || languageStart == name.npos || name.find('x', sizeStart) == name.npos)
            continue;
        // "city-hall-en-1136x640" has its last dashes at 9 and 12, so this is "en-1136x640", and
        // the dash at index 2 becomes a space for the heading.
        std::string shown = name.substr(languageStart + 1);
        shown[sizeStart - languageStart - 1] = ' ';
        pictures[shown].insert(name);
    }
    std::string page = "<!doctype html><meta charset=utf-8><title>A tour of Valdrune</title>\n"
                       "<style>body{background:#1b1712;color:#f2c070;font-family:sans-serif}"
                       "figure{display:inline-block;margin:8px}img{width:568px}</style>\n";
    for (const auto& [shown, names] : pictures) {
        page += formatText("<h2>%s</h2>\n", shown);
        for (const std::string& name : names)
            page += formatText("<figure><a href=\"%1$s.png\"><img src=\"%1$s.png\" alt=\"\" loading=lazy></a>"
                               "<figcaption>%1$s</figcaption></figure>\n",
                               name);
    }
    EXPECT_TRUE(files::replace(folder + "/index.html", page));
    close(lock);
}

Tour::Tour(const char* folder, std::vector<TourStop> stops) {
    for (const TourStop& stop : stops) {
        const std::string picture = std::string(folder) + '-' + stop.name;
        // The factory runs long after this constructor has returned, so it captures copies. The
        // name inside the stop is still a bare pointer and must outlive the run, as a literal
        // does.
        testing::RegisterTest("Tour", (std::string(folder) + '_' + stop.name).c_str(), nullptr, nullptr, __FILE__,
                              __LINE__, [picture, stop]() -> Visit* { return new Visit(picture, stop); });
    }
}
