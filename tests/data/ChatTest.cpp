/*
 * Covers the text of a chat line, the masking of banned words and the making of random names.
 */
#include "data/social/Chat.h"
#include "RecordSamples.h"
#include "data/settings/Profile.h"
#include "data/text/BanWordCache.h"
#include "data/text/RandomNameCache.h"

namespace {

using namespace samples;

TEST(Chat, ALineShowsItsSender) {
    const auto line = decoded<Chat>(contact(3, "Ann").str("hello"));
    EXPECT_EQ(line->getCompleteText(), "Ann:hello");
    EXPECT_EQ(Chat(line->getPlayer(), "again").getCompleteText(), "Ann:again");
}

TEST(BanWords, AsciiPiecesAreMaskedOnlyWholeAndOthersAnywhere) {
    // The empty word must match nothing. The entry without a text ends the load, so "late" is
    // never banned.
    sandbox::writeDataFile("ban_words.xml", "<words><ban_word text='ab'/><ban_word text=''/><ban_word text='abc'/>"
                                            "<ban_word text='笨'/><ban_word/><ban_word text='late'/></words>");
    BanWordCache* words = BanWordCache::getInstance();
    EXPECT_FALSE(words->load());

    // A piece of pure ASCII must equal a banned word, case included, so "abcd" and "*ab" pass. A
    // piece with other characters is searched throughout, and there "abc" wins over the shorter
    // "ab". Stars count bytes: the one Chinese character takes three in UTF-8.
    const std::pair<std::string, std::string> cases[] = {
        {"abc ab", "*** **"},   {"abcd xabc ABC", "abcd xabc ABC"},
        {" a  ab ", " a  ** "}, {"你笨吗", "你***吗"},
        {"好abcd", "好***d"},   {"*ab", "*ab"},
        {"late", "late"},       {"", ""},
    };
    for (const auto& [typed, shown] : cases) {
        EXPECT_EQ(words->pacifyText(typed), shown);
        EXPECT_EQ(words->containBanWord(typed), typed != shown) << typed;
    }
}

TEST(RandomNames, OnlyEnglishPutsTheGivenNameFirst) {
    RandomNameCache* names = RandomNameCache::getInstance();
    EXPECT_EQ(names->getRandomName(), "");

    // The surname without a text ends the load before "Late", leaving one name of each kind, so
    // the random draw has a single outcome.
    sandbox::writeDataFile("random_name.xml", "<names><random_surname text='Oak'/><random_name text='Ann'/>"
                                              "<random_surname/><random_name text='Late'/></names>");
    EXPECT_FALSE(names->load());
    Profile::getInstance()->setLanguage(Language::English);
    EXPECT_EQ(names->getRandomName(), "AnnOak");
    Profile::getInstance()->setLanguage(Language::Thai);
    EXPECT_EQ(names->getRandomName(), "OakAnn");
}

} // namespace
