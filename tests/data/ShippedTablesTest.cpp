/// The sample content, loaded as the game loads it.

#include "data/StartupTables.h"
#include "data/casino/Blackjack.h"
#include "data/city/Building.h"
#include "data/items/Boost.h"
#include "data/items/GemShopItemData.h"
#include "data/items/Item.h"
#include "data/items/Shop.h"
#include "data/player/Effect.h"
#include "data/player/Player.h"
#include "data/progress/EventData.h"
#include "data/progress/Quest.h"
#include "data/settings/Config.h"
#include "data/text/Help.h"
#include "data/text/HelpGroup.h"
#include "data/text/RandomNameCache.h"
#include "data/text/StringResCache.h"
#include "engine/core/Files.h"
#include "engine/render/TextureCache.h"
#include "support/Sandbox.h"
#include "support/Wire.h"
#include "yk/util/Utils.h"

#include <gmock/gmock.h>

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// Expects every table to load but goes on after a failure, so one run names all the tables that
// fail.
void loadAllTables(const std::string& language) {
    // The first folder wins, so a file in the writable folder hides the one of the same name in
    // the language folder. The empty account list is written there before the loop, which expects
    // a successful load from that table too.
    files::setSearchPaths({files::writablePath(), language});
    sandbox::writeDataFile("accounts.xml", "<accounts/>");
    for (DefinitionFile* table : startupTables()) EXPECT_TRUE(table->load()) << table->getFileName();
}

/// A text that a player can be shown: there, and with no conversion or key left in it.
auto isFilledIn() {
    // The pattern catches leftovers such as %d, %.1f or %lld, while a plain percent sign, as in
    // "5% more", passes.
    return testing::AllOf(Not(IsEmpty()), Not(ContainsRegex("%[.0-9l]*[dsf]")), Not(HasSubstr("{{")));
}

// The parameter is the name of a language folder. SetUp() loads all tables again for each test in
// each language, so a text missing from one translation shows up under that language.
class ShippedTables : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override { loadAllTables(GetParam()); }
};

} // namespace

// The generator puts the language at the end of the test's name, so a failure tells which folder
// to look in.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedTables, testing::Values("cn", "tw", "en", "th"),
                         [](const auto& language) { return language.param; });

TEST_P(ShippedTables, LoadWithoutAComplaint) {
    // Has to be changed along with the list whenever a startup table is added or removed.
    EXPECT_EQ(startupTables().size(), 33u);
    // Covers what SetUp() has just loaded: a table can report success and still have logged a
    // complaint about one of its records.
    EXPECT_THAT(sandbox::logLines(), IsEmpty());
    // The name and the tip are drawn at random, so a run tests one of each, whereas the loops
    // below visit every item and quest.
    EXPECT_THAT(RandomNameCache::getInstance()->getRandomName(), isFilledIn());
    EXPECT_THAT(StringResCache::getRandomTip(), isFilledIn());
    for (const Item* item : ItemCache::getInstance()->getItemArray())
        EXPECT_THAT(item->getFullDescription(), isFilledIn()) << "item " << item->getId();
    for (const QuestGroup* group : QuestGroupCache::getInstance()->getQuestGroupArray())
        for (const Quest* quest : group->getQuestArray())
            EXPECT_THAT(quest->getDescription(), isFilledIn()) << "quest " << quest->getId();
}

TEST_P(ShippedTables, EveryPageOfTheHelpIndexOpens) {
    // Without this an empty index would pass, since the loops would have nothing to check.
    ASSERT_THAT(HelpGroupCache::getInstance()->getHelpGroupArray(), Not(IsEmpty()));
    for (const HelpGroup* group : HelpGroupCache::getInstance()->getHelpGroupArray())
        for (const HelpGroupItem* entry : group->getHelpGroupItemArray()) {
            Help page;
            EXPECT_TRUE(page.init(entry->getFileName())) << entry->getFileName();
            EXPECT_THAT(page.getTitle(), isFilledIn());
            EXPECT_THAT(page.getItemArray(), Not(IsEmpty()));
        }
}

TEST(ShippedContent, TheConfigurationIsFoundBeforeALanguageIsChosen) {
    // loadAllTables() is not called here, so this test adds no language folder to the search paths
    // before the two files are loaded.
    ASSERT_TRUE(Profile::getInstance()->load());
    EXPECT_EQ(Profile::getInstance()->getLanguage(), Language::NotChosen);
    ASSERT_TRUE(Config::getInstance()->load());
    EXPECT_EQ(Config::getInstance()->getLanguageSupportArray().size(), 4u);
}

TEST(ShippedContent, ADownloadedCopyWins) {
    // Must be written before the tables are loaded, as the text is looked up in what was loaded
    // and not in the file.
    sandbox::writeDataFile("stringsRes.xml", "<strings><string name='gold'>Doubloons</string></strings>");
    loadAllTables("en");
    EXPECT_EQ(tr("gold"), "Doubloons");
}

TEST(ShippedContent, TheBuildingTableKnowsItsTallestPicture) {
    loadAllTables("en");
    float tallest = 0;
    for (const Building* building : BuildingCache::getInstance()->getBuildingArray()) {
        const Texture* picture = TextureCache::shared().addImage(building->getImageName());
        // Stops the test at a missing picture, which the next line would otherwise dereference.
        ASSERT_NE(picture, nullptr) << building->getImageName();
        tallest = std::max(tallest, picture->getContentSize().height);
    }
    // The comparison is exact, so replacing the tallest picture, or adding a taller one, means
    // changing the table's value as well.
    EXPECT_EQ(tallest, BuildingCache::getInstance()->getImageHeightMax());
}

TEST(ShippedContent, TheShopSellsWhateverTheGameOffersToBuy) {
    loadAllTables("en");
    const Shop* shop = Shop::getInstance();
    for (const Item* item : ItemCache::getInstance()->getItemArray()) {
        // None means that the game offers no purchase for this id. Any other answer commits the
        // shop to sell this very item, not merely to have the group.
        const ShopGroupType seller = ShopGroup::currency2Type(item->getId());
        EXPECT_TRUE(seller == ShopGroupType::None || shop->canPurchase(seller, item->getId())) << item->getId();
    }
    // Walks the status values as consecutive numbers from Gold to Stamina. For these it is enough
    // that the group exists.
    for (int status = Status::Gold; status <= Status::Stamina; ++status) {
        const ShopGroupType seller = ShopGroup::currency2Type(status);
        EXPECT_TRUE(seller == ShopGroupType::None || shop->getShopGroup(seller)) << status;
    }
    for (const Boost* boost : BoostCache::getInstance()->getBoostArray())
        EXPECT_NE(shop->getShopGroup(boost->getShopGroupType()), nullptr) << boost->getDescription();
}

TEST(ShippedContent, AShopSellsEachBoostUnderTheNameThatTheBoostsListGivesIt) {
    for (const char* language : {"en", "th", "cn", "tw"}) {
        // The item's name and the effect's title are separate texts that must agree in every
        // language. Loading replaces the records, so boosts and groups are fetched again inside
        // the loop.
        loadAllTables(language);
        for (const Boost* boost : BoostCache::getInstance()->getBoostArray()) {
            const ShopGroup* group = Shop::getInstance()->getShopGroup(boost->getShopGroupType());
            ASSERT_NE(group, nullptr);
            for (const ShopItem* sold : group->getItemArray())
                EXPECT_EQ(sold->getItem()->getText(), Effect::type2Title(boost->getEffectType())) << language;
        }
    }
}

TEST(ShippedContent, AGemDescribesItsBonusAsTheGearDoes) {
    for (const char* language : {"en", "th", "cn", "tw"}) {
        loadAllTables(language);
        for (const Item* gem : ItemCache::getInstance()->getItemArray()) {
            if (gem->getType() != ItemType::Gem) continue;
            // A gem keeps its effect as a number in param and the size of the bonus in sub_param.
            // The expected text is the effect's title, a colon and the formatted bonus.
            const auto effect = static_cast<EffectType>(gem->getParam());
            EXPECT_EQ(gem->getDescription(),
                      Effect::type2Title(effect) + ":"
                          + Effect::type2TitleRight(effect, static_cast<int>(gem->getSubParam())))
                << language;
        }
    }
}

TEST(ShippedContent, AnEventListAQuestAGemOfferAndAWonHandAreDecoded) {
    loadAllTables("en");
    Player::reset(makeRef<Player>());
    // Relies on the sample content to have at least one event of the type; its id may be any.
    const auto firstEvent = [](EventType type) {
        return Utils::findFirst(EventCache::getInstance()->getEventArray(),
                                [&](const Event* event) { return event->getType() == type; })
            ->getId();
    };
    const Quest* farmQuest = Utils::findFirst(
        QuestGroupCache::getInstance()->getQuestGroup(QuestGroupType::Building)->getQuestArray(),
        [](const Quest* quest) { return quest->getType() == QuestType::BuildingLevelUp && quest->getParam() == 4; });
    const Item* gem = Utils::findFirst(ItemCache::getInstance()->getItemArray(),
                                       [](const Item* item) { return item->getType() == ItemType::Gem; });

    // The records lie end to end in one buffer. A decoder that read too much or too little would
    // shift all that follow, so they must be decoded below in the order in which they are written
    // here.
    Wire bytes;
    bytes.i32(2).i32({firstEvent(EventType::RandomSelf), 0}).i64(5).i64(0).i64(90'000);
    bytes.i32({firstEvent(EventType::GoldCard), 1}).i64(1).i64(30).i64(0).i32(0);
    bytes.i32({1, farmQuest->getId(), 1}).i64(1);
    bytes.i32({3, 0, 70, Status::Gold}).i64(140).i32(gem->getId());
    bytes.i64(5).i32(
        {0, 1, 9, 2, 0, 1, 2, 13, 0, 2, ItemId::Dagger, 2});    // a nine against ace and king, for two daggers
    bytes.i32({1, 2, 1, 9, 3, 10, 1, 1, 2, ItemId::Dagger, 2}); // won, with its notice
    const auto buffer = bytes.buffer();

    std::vector<Ref<EventData>> events;
    EventData::decodeAndSort(events, buffer);
    std::vector<EventType> order;
    for (const EventData* entry : events) order.push_back(entry->getEvent()->getType());
    // Merges only neighbours, so several notes in a row count as one, while a type that turned up
    // again out of place would still be seen. Global events and notes come from the tables, not
    // from the bytes.
    order.erase(std::unique(order.begin(), order.end()), order.end());
    EXPECT_THAT(order,
                testing::ElementsAre(EventType::GoldCard, EventType::Global, EventType::Note, EventType::RandomSelf));
    // The random event sorts last although it was sent first; its 90'000 milliseconds make a
    // minute and a half.
    EXPECT_THAT(events.back()->getProgressText(), testing::EndsWith(":00:01:30"));

    QuestData quest;
    quest.decode(buffer);
    EXPECT_TRUE(quest.getIsComplete());
    EXPECT_THAT(quest.getQuest()->getDescription(), HasSubstr("Farm"));

    GemShopItemData offer;
    offer.decode(buffer);
    EXPECT_EQ(offer.getItem(), gem);
    EXPECT_EQ(offer.getPrice(), 140);
    EXPECT_EQ(offer.getSaleOffImageName(), "tag_sale_off_70.png");

    Blackjack game;
    game.decode(buffer);
    // Reads the second block of the hand, so it has to follow decode(). The player started with
    // nothing, which makes the two daggers the result of this hand.
    game.processResult(buffer);
    EXPECT_EQ(Player::getInstance()->getItemCount(ItemId::Dagger), 2);
    EXPECT_FALSE(buffer->isBad());
    // Nothing left over and no bad read together show that the decoders used exactly the bytes
    // written.
    EXPECT_EQ(buffer->getRemaining(), 0u);
}
