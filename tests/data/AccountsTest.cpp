/*
 * Puts the account list through loading, logins and saves, and checks what survives damaged
 * entries, missing servers, a lost key and failed writes. A test writes accounts.xml or signs a
 * player in, acts on the AccountCache and compares listed() or the file's text. The cache, the
 * player and the server list are singletons, so no new cache is made for a restart: restart()
 * saves and loads the same object again.
 */
#include "RecordSamples.h"
#include "data/settings/AccountCache.h"
#include "data/settings/ServerInfo.h"
#include "player/TinyGame.h"

#include <filesystem>

namespace {

using namespace samples;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

class Accounts : public testing::Test {
protected:
    void SetUp() override { loadTablesWithTexts(); }

    // The name goes in unescaped, so it must hold no quote, ampersand or angle bracket. The
    // password is written in clear, and the tips end in an x that is not a number.
    static std::string entry(int id, int serverId, const std::string& name) {
        return "<account id='" + std::to_string(id) + "' server_id='" + std::to_string(serverId) + "' username='" + name
               + "' password='secret-" + name
               + "' facebook_id='' is_game_rated='0' is_game_shared='1' feature_shown_tips='5,x'/>";
    }

    bool loadFile(int currentId, const std::string& entries) {
        sandbox::writeDataFile("accounts.xml", "<accounts current_acount_id='" + std::to_string(currentId) + "'>"
                                                   + entries + "</accounts>");
        return accounts.load();
    }

    // The player is set up first, because updateAccount() takes the name and password from whoever
    // is signed in. It returns true when a known account was reused, and false when one was added
    // or nobody is signed in.
    bool logIn(const std::string& name, const std::string& password, int serverId) {
        Player* player = signInAs(kSelf);
        player->setUserName(name);
        player->setPassword(password);
        return accounts.updateAccount(ServerInfoCache::getInstance()->getServerInfo(serverId));
    }

    /// "id name password" of each account.
    std::vector<std::string> listed() const {
        std::vector<std::string> lines;
        for (const Account* account : accounts.getAccountArray())
            lines.push_back(std::to_string(account->getID()) + " " + account->getUsername() + " "
                            + account->getPassword());
        return lines;
    }

    void restart() {
        accounts.save();
        accounts.load();
    }

    static std::string fileText() { return files::read(sandbox::dataFolder() + "accounts.xml").value_or(""); }

    AccountCache& accounts = *AccountCache::getInstance();
    const std::string keyPath = sandbox::dataFolder() + "accounts.key";
};

TEST_F(Accounts, ALoginAndItsShownTipsSurviveARestartWithoutAClearPassword) {
    EXPECT_FALSE(accounts.load());
    EXPECT_TRUE(sandbox::logged("Account failed to init"));

    tiny::Login login; // its password is "secret"
    // The part up to the # is not kept in the user name, as the list below shows. The characters
    // after ann would break the file if they were not escaped.
    login.account = "12#ann<&\"'>";
    Player::reset(decoded<Player>(login.wire()));
    EXPECT_FALSE(accounts.updateAccount(ServerInfoCache::getInstance()->getServerInfo(1)));
    accounts.getCurrentAccount()->addFeatureTipGroupShown(200001); // saves
    ASSERT_TRUE(accounts.load());

    EXPECT_THAT(listed(), ElementsAre("1 ann<&\"'> secret"));
    EXPECT_TRUE(accounts.getCurrentAccount()->isFeatureTipGroupShown(200001));
    EXPECT_THAT(fileText(), testing::StartsWith("<accounts current_acount_id=\"1\">"));
    EXPECT_THAT(fileText(), Not(HasSubstr("secret")));
    // The key can open every stored password, so nobody but the file's owner may read it.
    EXPECT_EQ(fs::status(keyPath).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    const std::string before = fileText();
    accounts.getCurrentAccount()->addFeatureTipGroupShown(200001);
    EXPECT_EQ(fileText(), before) << "a known group saves nothing";
    accounts.save();
    EXPECT_NE(fileText(), before) << "every save draws a fresh nonce";

    accounts.getCurrentAccount()->setIsGameShared(1);
    accounts.save();
    ASSERT_TRUE(accounts.load());
    EXPECT_EQ(accounts.getCurrentAccount()->getIsGameShared(), 1);
}

TEST_F(Accounts, ALoginReusesTheAccountOfItsNameAndServer) {
    constexpr int kMergedIntoServer2 = 3;
    ASSERT_TRUE(loadFile(99, entry(1, 1, "ann") + entry(3, kMergedIntoServer2, "bob")));
    // The file names 99 as the current account, and no entry has that id.
    EXPECT_EQ(accounts.getCurrentAccount(), nullptr);
    EXPECT_FALSE(accounts.updateAccount(ServerInfoCache::getInstance()->getServerInfo(1))) << "nobody is signed in";

    // The entry was stored under server 3, but it is found by a login on server 2 and takes over
    // that number.
    EXPECT_TRUE(logIn("bob", "new", 2));
    EXPECT_EQ(accounts.getCurrentAccount()->getServerId(), 2);
    // The same name on another server is another account. It gets the highest id plus one, 3+1,
    // and goes to the front of the list.
    EXPECT_FALSE(logIn("ann", "other", 2));
    EXPECT_EQ(accounts.getCurrentAccount()->getID(), 4);
    EXPECT_THAT(listed(), ElementsAre("4 ann other", "1 ann secret-ann", "3 bob new"));
}

TEST_F(Accounts, AnOldClearPasswordIsUsedAndThenProtected) {
    ASSERT_TRUE(loadFile(1, entry(1, 1, "ann")));
    // The save inside restart() is what replaces the clear password in the file; the load then has
    // to get it back.
    restart();
    EXPECT_THAT(listed(), ElementsAre("1 ann secret-ann"));
    EXPECT_THAT(fileText(), Not(HasSubstr("secret")));
    // The x among the shown tips was read as -1, and the 5 beside it is kept.
    EXPECT_THAT(fileText(), HasSubstr("is_game_shared=\"1\" feature_shown_tips=\"5,-1\""));
}

TEST_F(Accounts, ADamagedEntryCostsNoOtherAccount) {
    // The second entry breaks off inside its username, so the next quote, in the id of account 3,
    // closes it. That account must be found all the same.
    for (const char* damaged : {"<account id='2' server_id='1'/>", "<account id='2' server_id='1' username='b"}) {
        SCOPED_TRACE(damaged);
        EXPECT_FALSE(loadFile(3, entry(1, 1, "ann") + damaged + entry(3, 2, "cy")));
        restart();
        EXPECT_THAT(listed(), ElementsAre("1 ann secret-ann", "3 cy secret-cy"));
        EXPECT_EQ(accounts.getCurrentAccount(), accounts.getById(3));
    }
}

TEST_F(Accounts, AnAccountIsDroppedOnlyWhenItsServerIsKnownToBeGone) {
    // Server 2 lacks its details and 77 is not listed at all, so the list loads with a failure and
    // cannot prove that either is gone.
    sandbox::writeDataFile(
        "server_list.xml",
        "<list><server_info id='1' name='A' ip='::1' port='1' recommend_type='new'/><server_info id='2'/></list>");
    ASSERT_FALSE(ServerInfoCache::getInstance()->load());
    loadFile(5, entry(1, 1, "ann") + entry(5, 2, "bob") + entry(6, 77, "cy"));
    EXPECT_THAT(listed(), ElementsAre("1 ann secret-ann"));
    EXPECT_EQ(accounts.getCurrentAccount(), nullptr);
    // Saves while bob and cy are hidden, and before dee logs in. The file thus keeps both of them
    // and 5 as the current id, but never learns of dee.
    accounts.save();
    logIn("dee", "pw", 1);
    EXPECT_EQ(accounts.getCurrentAccount()->getID(), 7) << "hidden accounts keep their ids";

    fs::remove(sandbox::dataFolder() + "server_list.xml");
    // The engine remembers where it found a file, so the removed list has to be forgotten before
    // another can be found.
    files::forgetResolvedNames();
    ASSERT_TRUE(ServerInfoCache::getInstance()->load());
    accounts.load();
    // With a complete list bob is back, whereas cy is dropped because server 77 is now known not
    // to exist.
    EXPECT_THAT(listed(), ElementsAre("1 ann secret-ann", "5 bob secret-bob"));
    EXPECT_EQ(accounts.getCurrentAccount(), accounts.getById(5));
}

TEST_F(Accounts, APasswordThatCannotBeDecryptedIsKeptUntilALoginReplacesIt) {
    loadFile(1, entry(1, 1, "ann") + entry(2, 1, "bob"));
    accounts.save();
    // The key is moved away and not deleted, because the end of the test needs it again.
    fs::rename(keyPath, keyPath + ".lost");
    accounts.load();
    EXPECT_THAT(listed(), ElementsAre("1 ann ", "2 bob "));

    logIn("bob", "again", 1);
    // The save writes bob's password under the new key and passes on ann's unreadable one as it
    // was.
    restart(); // under a new key
    EXPECT_THAT(listed(), ElementsAre("1 ann ", "2 bob again"));

    // This replaces the new key with the old one. Now ann's password can be read again, and bob's,
    // written under the new key, cannot.
    fs::rename(keyPath + ".lost", keyPath);
    accounts.load();
    EXPECT_THAT(listed(), ElementsAre("1 ann secret-ann", "2 bob "));
}

TEST_F(Accounts, ASaveThatFailsLeavesTheOldFile) {
    loadFile(1, entry(1, 1, "ann"));
    const std::string before = fileText();
    logIn("bob", "pw", 1);
    for (const char* obstacle : {"accounts.key.partial", "accounts.xml.partial"}) {
        SCOPED_TRACE(obstacle);
        sandbox::clearLog();
        // A folder with the name of the partial file keeps that file from being written. The key
        // and the list are blocked in turn, and either failure must leave accounts.xml as it was.
        fs::create_directory(sandbox::dataFolder() + obstacle);
        accounts.save();
        fs::remove(sandbox::dataFolder() + obstacle);
        EXPECT_TRUE(sandbox::logged("accounts not saved"));
        EXPECT_EQ(fileText(), before);
    }
}

} // namespace
