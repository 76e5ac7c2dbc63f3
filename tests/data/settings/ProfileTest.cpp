/*
 * Checks that settings survive a save and a new start, that codes in text form turn into login
 * types and platforms, and that a list with a nameless language makes the configuration fail. The
 * tests share the data folder and the log of the sandbox, where they look for what was written and
 * what was refused. The saved settings are read back twice: once raw from the file, and once
 * through a second Profile.
 */
#include "data/settings/Profile.h"

#include "data/settings/Config.h"
#include "engine/core/Settings.h"
#include "support/Sandbox.h"
#include "yk/JavaSide.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using testing::ElementsAre;

TEST(Profile, StartsBlankAndKeepsWhatIsSaved) {
    struct : JavaSide {
        int getLoginType() override { return 27; }
    } side;
    // The login type is fetched during load(), so the local object is installed just for that call
    // and taken out before it goes out of scope.
    JavaSide::install(&side);
    Profile* profile = Profile::getInstance();
    profile->load();
    JavaSide::install(nullptr);
    EXPECT_EQ(profile->getLoginType(), 27);
    EXPECT_TRUE(profile->isUseQuorlexAccount());
    EXPECT_EQ(profile->getLanguage(), Language::NotChosen);
    EXPECT_EQ(profile->getUnzipCodeVersion(), -1);

    profile->setLanguage(Language::Thai);
    profile->setMusicMute(true);
    profile->setNextNewsShowTime(sandbox::kStartMillis);
    profile->setOuterAccessToken("token");
    profile->save();

    // Whatever entry the folder lists first is taken for the settings file, so nothing else may
    // lie there by now.
    const Settings onDisk(std::filesystem::directory_iterator(sandbox::dataFolder())->path());
    EXPECT_EQ(onDisk.getInt("language"), 10);
    // The time is kept as text: 1800000000000 is far beyond the 2147483647 that a 32-bit int can
    // hold.
    EXPECT_EQ(onDisk.getString("next_news_show_time"), "1800000000000");

    // A separate object has none of the values in memory, so what it returns must come from the
    // file.
    Profile restarted;
    restarted.load();
    EXPECT_EQ(restarted.getLanguage(), Language::Thai);
    EXPECT_TRUE(restarted.getMusicMute() && !restarted.getSoundMute());
    EXPECT_EQ(restarted.getNextNewsShowTime(), sandbox::kStartMillis);
    // The token was set before save() and still comes back empty: it does not outlast the object
    // that held it.
    EXPECT_EQ(restarted.getOuterAccessToken(), "");
}

TEST(Profile, OnlyAnUnknownChannelOrPlatformIsLogged) {
    EXPECT_EQ(Profile::str2LoginType("2e"), 25);
    EXPECT_EQ(Profile::str2LoginType("all"), LoginType::Any);
    EXPECT_EQ(Profile::str2LoginType("N"), LoginType::Any);
    EXPECT_EQ(Profile::str2Platform("ios"), Platform::Ios);
    EXPECT_EQ(Profile::str2Platform("all"), Platform::Any);
    // The result is the same Any as for "all"; only the log tells an unknown text from a wanted
    // wildcard.
    EXPECT_EQ(Profile::str2Platform("amiga"), Platform::Any);
    EXPECT_THAT(sandbox::logLines(), ElementsAre("wrong login type : N", "wrong platform text : amiga"));
}

TEST(Config, ALanguageWithoutANameEndsTheList) {
    sandbox::writeDataFile("config.xml", R"(<config update_server_ip="10.0.0.1" update_server_port="81">
        <language_support id="2" text="English"/><language_support id="0"/><language_support id="10" text="Thai"/>
        </config>)");
    Config* config = Config::getInstance();
    EXPECT_FALSE(config->load());

    // What was read before the failure stays: the port and English, but not Thai, which follows
    // the nameless entry.
    EXPECT_EQ(config->getUpdateServerPort(), 81);
    ASSERT_EQ(config->getLanguageSupportArray().size(), 1u);
    EXPECT_EQ(config->getLanguageSupportArray()[0]->getID(), Language::English);
    EXPECT_TRUE(sandbox::logged("language_support failed to init"));
    EXPECT_TRUE(sandbox::logged("LanguageSupport failed to init"));
}

} // namespace
