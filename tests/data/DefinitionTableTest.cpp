/*
 * Pins down the rules the definition tables share, then the special rules of constants, VIP
 * levels, servers, platforms and help pages. Records are read in order, and what was read before
 * an incomplete one stays, while a file that is not well-formed XML leaves the old table
 * untouched. Most tests load small snippets through the shared helpers. The constants instead
 * start from the shipped file with single values replaced, so the test need not spell out the
 * others.
 */
#include "SmallTables.h"
#include "data/GameData.h"
#include "data/items/VIP.h"
#include "data/settings/PlatformParam.h"
#include "data/settings/ServerInfo.h"
#include "data/text/Help.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "support/Paths.h"
#include "support/Sandbox.h"
#include "support/Wire.h"

#include <gmock/gmock.h>
#include <set>

using testing::ElementsAre;

namespace {

std::vector<int> itemIds() {
    std::vector<int> ids;
    for (const Item* item : ItemCache::getInstance()->getItemArray()) ids.push_back(item->getId());
    return ids;
}

std::string repeated(const std::string& text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

/// Loads the shipped constants with some of them replaced.
bool loadConstantsWith(std::initializer_list<std::pair<std::string, std::string>> changes) {
    std::string xml = files::read(paths::sourceFolder() + "content/definitions/gamedata.xml").value();
    for (const auto& [name, value] : changes) {
        // Moves past the name, the equals sign and the opening quote, to the first character of
        // the value. The name must occur in the file, and the first hit counts, even at the end of
        // a longer attribute name.
        const size_t start = xml.find(name + "=\"") + name.size() + 2;
        xml.replace(start, xml.find('"', start) - start, value);
    }
    return GameData::getInstance()->loadText(xml);
}

// merged takes further server_info elements, which become children of this one.
std::string server(int id, const std::string& kind, const std::string& merged = "") {
    return formatText("<server_info id='%d' name='n' ip='i' port='1' recommend_type='%s'>%s</server_info>", id, kind,
                      merged);
}

} // namespace

TEST(DefinitionTable, AnIncompleteRecordStopsTheLoadAndKeepsThoseBeforeIt) {
    // The unknown element is skipped, but item 3 lacks its attributes and ends the load, so the
    // complete item 4 is not read either.
    EXPECT_FALSE(small::loadItems(small::item(1) + "<other/>" + small::item(2) + "<item id='3'/>" + small::item(4)));
    EXPECT_THAT(itemIds(), ElementsAre(1, 2));
    EXPECT_TRUE(sandbox::logged("Item failed to init"));
}

TEST(DefinitionTable, AReloadReplacesTheRecordsAndTheFirstOfAnIdIsFound) {
    ASSERT_TRUE(small::loadItems(small::item(1)));
    // Holds item 1 across the reload below. The table forgets it, yet the holder can still use it.
    const ItemData held(ItemCache::getInstance()->getItem(1), 5);

    ASSERT_TRUE(small::loadItems(small::item(2, "gold") + small::item(2, "exp")));
    EXPECT_EQ(ItemCache::getInstance()->getItem(1), nullptr);
    // Both records have id 2. The first one, of type gold, is the one found.
    EXPECT_EQ(ItemCache::getInstance()->getItem(2)->getType(), ItemType::Gold);
    EXPECT_EQ(held.getItem()->getId(), 1);
}

TEST(DefinitionTable, UnknownNamesKeysAndNonNumbersDoNotFailARecord) {
    // A wrong value falls back to Unknown, 0 or an empty text, and the load succeeds. A missing
    // attribute, by contrast, fails the record.
    ASSERT_TRUE(small::loadItems(small::item(1, "sword", "many")));
    const Item* item = ItemCache::getInstance()->getItem(1);
    EXPECT_EQ(item->getType(), ItemType::Unknown);
    EXPECT_EQ(item->getParam(), 0);
    EXPECT_EQ(item->getText(), "");
    EXPECT_TRUE(sandbox::logged("wrong item type:sword"));
    EXPECT_TRUE(sandbox::logged("text item_1 not found"));
}

TEST(DefinitionTable, AFileThatIsNoXmlIsLoggedAndChangesNothing) {
    ASSERT_TRUE(small::loadItems(small::item(1)));
    // Item 2 is complete in front of the cut, yet it must not turn up: the whole text has to parse
    // before the old records are replaced.
    const std::string cut = "<root gem_merge_cost='1' gem_level_max='3'>" + small::item(2) + "<item id='";
    // Covers an empty file, a cut one, bytes that are no text, and a value ending inside a UTF-8
    // character. The last two nest so deeply that plain recursion could exhaust the stack. In the
    // final one a "/>" inside a value and a "</a>" inside a comment look like closing tags but
    // close nothing.
    for (const std::string& bytes : {std::string(), cut, std::string("\x89PNG\r\n\x1a\n"), std::string("<a b='\xf0"),
                                     repeated("<a>", 500'000), repeated("<a b='/>'><!--</a>-->", 200'000)}) {
        sandbox::writeDataFile("items.xml", bytes);
        // The check below wants exactly one line, so messages from the round before have to go.
        sandbox::clearLog();
        EXPECT_FALSE(ItemCache::getInstance()->load());
        EXPECT_THAT(sandbox::logLines(), ElementsAre("Item failed to init"));
        EXPECT_THAT(itemIds(), ElementsAre(1));
    }
}

TEST(DefinitionTable, ManySiblingsAndMarkupInsideValuesAreNotTakenForDepth) {
    // The counterpart to the deep files above: these elements are all closed, and tags inside
    // values, comments and CDATA must not be counted as nesting.
    EXPECT_TRUE(small::loadItems(repeated("<a b='>'/><a>it's</a><!-- <a> --><a><![CDATA[<a>]]></a>", 1000)));
}

TEST(GameData, DerivesTheSkillPointTotalsAndTheGiftExperience) {
    const GameData* game = GameData::getInstance();
    ASSERT_TRUE(loadConstantsWith({{"hero_exp_max", "10,,30,40"},
                                   {"hero_skill_point_per_level", "1,2,3"},
                                   {"hero_skill_reset_cost", "5,6,7,8,9"},
                                   {"alliance_member_max_base", "20"},
                                   {"alliance_gift_level_max", "3"},
                                   {"alliance_gift_exp_factor", "2"}}));
    // The empty entry counts as 0 and keeps its place, which makes four levels.
    EXPECT_THAT(game->getHeroExpMax(), ElementsAre(10, 0, 30, 40));
    // Running sums of 1, 2, 3. The fourth level has no points listed, so its total stays at 6.
    EXPECT_THAT(game->getHeroSkillPointTotal(), ElementsAre(1, 3, 6, 6));
    // The fifth cost is dropped, as there are four levels.
    EXPECT_THAT(game->getHeroSkillResetCost(), ElementsAre(5, 6, 7, 8));
    // Starts at 10 x 20 x 20 = 4000 and doubles with the factor 2. The closing -1 marks the top
    // level, after which nothing more is needed.
    EXPECT_THAT(game->getAllianceGiftExpMax(), ElementsAre(4000, 8000, 16000, -1));

    ASSERT_TRUE(loadConstantsWith({{"alliance_member_max_base", "20000"}, {"alliance_gift_level_max", "1"}}));
    // 10 x 20000 x 20000 does not fit into 32 bits, so the product has to be worked out in 64.
    EXPECT_THAT(game->getAllianceGiftExpMax(), ElementsAre(4'000'000'000, -1));

    // Points the file lookup at the sandbox folder, which holds no constants. The failed load
    // resets the values and does not keep the old ones.
    files::setResourceRoot(sandbox::dataFolder());
    files::setSearchPaths({});
    EXPECT_FALSE(GameData::getInstance()->load());
    EXPECT_EQ(game->getHeroLevelMax(), 0);
}

TEST(GameData, FoundingAnAllianceIsFreeWhileTheEffectLasts) {
    ASSERT_TRUE(loadConstantsWith({{"alliance_create_cost", "500"}}));
    // The effect has 1000 ms left, so moving the clock on by two seconds ends it and the price of
    // 500 returns.
    small::signIn()->decodeEffectData(Wire().i32({1, 57, 1, 0}).i64(1000).buffer());
    EXPECT_EQ(GameData::getInstance()->getAllianceCreateCost(), 0);
    advanceVirtualClock(std::chrono::seconds(2));
    EXPECT_EQ(GameData::getInstance()->getAllianceCreateCost(), 500);
}

TEST(GameData, TellsTimesInTheLargestUnit) {
    small::texts(
        {{"sec_ago", "%ds"}, {"min_ago", "%dm"}, {"hour_ago", "%dh"}, {"day_ago", "%dd"}, {"day_remain", "%d%n"}});
    // Units are cut, never rounded up: one millisecond short of an hour is still 59m. A negative
    // time is below a minute and so stays in seconds.
    const std::pair<int64_t, const char*> cases[] = {{-90'000, "-90s"},  {59'999, "59s"},   {60'000, "1m"},
                                                     {3'599'999, "59m"}, {3'600'000, "1h"}, {86'399'999, "23h"},
                                                     {86'400'000, "1d"}};
    for (const auto& [millis, text] : cases) EXPECT_EQ(GameData::timeElapsed2Str(millis), text);
    // 200,000,000 ms are 2.3 days, shown as 2. The %n has to come out as plain text, since printf
    // would take it as an order to write to memory.
    EXPECT_EQ(GameData::timeRemain2Str(200'000'000), "2%n");
}

TEST(VIP, FollowsTheGoldBought) {
    ASSERT_TRUE(small::load<VIPCache>("<vip level='1' gold_charged='100'/><vip level='2' gold_charged='500'/>"));
    const VIPCache* table = VIPCache::getInstance();
    Player* player = small::signIn();
    // A threshold counts as soon as it is reached: 100 gives level 1. Below the first there is no
    // current VIP, and above the last the next threshold is -1.
    for (const auto [gold, level, next] : {std::array{99, 0, 100}, {100, 1, 500}, {2500, 2, -1}}) {
        player->setGoldCharged(gold);
        EXPECT_EQ(table->getCurrentVIP() ? table->getCurrentVIP()->getLevel() : 0, level);
        EXPECT_EQ(table->getNextLevelGoldCharged(), next);
    }
}

TEST(ServerList, AMergedIdLeadsToItsServerUnlessATopLevelOneHasIt) {
    const ServerInfoCache* table = ServerInfoCache::getInstance();
    ASSERT_TRUE(small::load<ServerInfoCache>(
        server(12, "hot", server(3, "hot") + "<server_info id='4'/>" + server(5, "hot")) + server(5, "New")));
    EXPECT_TRUE(table->isComplete());
    EXPECT_EQ(table->getServerInfo(3)->getId(), 12);
    EXPECT_EQ(table->getServerInfo(4)->getId(), 12);
    EXPECT_EQ(table->getServerInfo(5)->getId(), 5);
    EXPECT_EQ(table->getServerInfo(6), nullptr);
    // "New" does not match because case counts. With no new server, the draw falls back to the
    // first one, 12.
    EXPECT_EQ(table->getRandomRecommendServerInfo()->getId(), 12) << "none is spelt \"new\"";

    // The same bare entry that was enough as a child is incomplete at the top level and fails the
    // load.
    EXPECT_FALSE(small::load<ServerInfoCache>(server(1, "hot") + "<server_info id='2'/>"));
    EXPECT_FALSE(table->isComplete());
}

TEST(ServerList, RecommendsOneOfTheNewServers) {
    const ServerInfoCache* table = ServerInfoCache::getInstance();
    EXPECT_EQ(table->getRandomRecommendServerInfo(), nullptr);
    ASSERT_TRUE(small::load<ServerInfoCache>(server(1, "hot") + server(2, "new") + server(3, "new")));
    std::set<int> drawn;
    // With a fair draw, fifty rounds miss one of the two servers with a chance of about 1 in 2 to
    // the power of 49.
    for (int draw = 0; draw < 50; ++draw) drawn.insert(table->getRandomRecommendServerInfo()->getId());
    EXPECT_THAT(drawn, ElementsAre(2, 3));
}

TEST(PlatformParams, AnExactMatchWinsAndOtherwiseTheFirstEntryServes) {
    const PlatformParamCache* table = PlatformParamCache::getInstance();
    EXPECT_EQ(table->getCurrentPlatformParam(), nullptr);
    ASSERT_TRUE(
        small::load<PlatformParamCache>(small::platform("z", "ios", "first") + small::platform("all", "all", "any")
                                        + small::platform("n", "ios", "ios") + small::platform("n", "android", "own")));
    EXPECT_EQ(table->getCurrentPlatformParam()->getRateUrl(), "own");
    Profile::getInstance()->setLoginType(LoginType::Overseas);
    // No entry fits the changed login type. The first in the file is then used, not the one marked
    // "all".
    EXPECT_EQ(table->getCurrentPlatformParam()->getRateUrl(), "first");
}

TEST(Help, APageKeepsItsItemsInOrderUpToAnIncompleteOne) {
    sandbox::writeDataFile("page.hlp",
                           "<help title='Farms'><help_title content='Food'/><note/><help_text content='Eat'/>"
                           "<help_image image_name='farm.png'/><help_text/><help_text content='x'/></help>");
    Help page;
    // The unknown note is skipped, while the help_text without content ends the reading. The title
    // and the three items before it remain usable although init reports failure.
    EXPECT_FALSE(page.init("page.hlp"));
    EXPECT_TRUE(sandbox::logged("Help failed to init"));
    EXPECT_EQ(page.getTitle(), "Farms");
    ASSERT_EQ(page.getItemArray().size(), 3u);
    EXPECT_EQ(std::get<HelpItemTitle>(page.getItemArray()[0]).content, "Food");
    EXPECT_EQ(std::get<HelpItemText>(page.getItemArray()[1]).content, "Eat");
    EXPECT_EQ(std::get<HelpItemImage>(page.getItemArray()[2]).imageFileName, "farm.png");

    EXPECT_FALSE(Help().init("absent.hlp"));
}
