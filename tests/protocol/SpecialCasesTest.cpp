// What the table of samples cannot show: files, login channels, passing time and records that are missing.

#include "data/campaign/LevelCombatData.h"
#include "data/settings/AccountCache.h"
#include "data/settings/Profile.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "protocol/account/ProtocolLogin.h"
#include "protocol/account/ProtocolRegister.h"
#include "protocol/update/ProtocolQueryResFile.h"
#include "protocol/update/ProtocolQueryResListFile.h"
#include "support/Sandbox.h"
#include "support/messages/Samples.h"

#include <gmock/gmock.h>

using namespace sample;

namespace {

// Drives single messages by hand where the outcome depends on state around them: stored files, the
// profile's login type, the virtual clock, a player who is signed out. Before each test the
// fixture reloads the tables and resets the model, since the tests work on shared singletons. A
// test then sets up its state, passes a request through encoded to compare its bytes or through
// answered to decode a reply, and looks at the message, the singletons or the files for the
// effect.
class Message : public testing::Test {
protected:
    void SetUp() override {
        loadTables();
        resetModel();
    }

    static Wire encoded(const Ref<YkProtocol>& request) {
        request->encode();
        return Wire().raw(request->getRequestBuffer()->getBytes());
    }
    // What decode returns is dropped; callers ask the returned message through succeeded or
    // failedWith.
    static Ref<YkProtocol> answered(const Ref<YkProtocol>& request, Fields reply) {
        request->setResponseBuffer(fields(reply).buffer());
        request->decode();
        return request;
    }
    static Ref<YkProtocol> download(const std::string& name, Fields reply) {
        const auto request = makeRef<ProtocolQueryResFile>();
        request->setFileName(name);
        return answered(request, reply);
    }
    // The id has to be in the table, because the iterator found is dereferenced straight away.
    static const Row& row(int id) { return *std::ranges::find(allRows(), id, &Row::id); }
};

} // namespace

TEST_F(Message, ADownloadReplacesThePackagedFileAtTheNextLookup) {
    ASSERT_NE(files::read("shop.xml"), "");
    EXPECT_TRUE(download("shop.xml", {0, ""})->succeeded());
    // An empty download is a file too: it hides the packaged one instead of falling back to it.
    EXPECT_EQ(files::read("shop.xml"), "");

    EXPECT_TRUE(answered(makeRef<ProtocolQueryResListFile>(), {1, 20005, "abc"})->failedWith(Reason::ListOutdated));
    EXPECT_EQ(encoded(makeRef<ProtocolQueryResListFile>()),
              fields({30001, 0, 1, 0, 2, "900150983cd24fb0d6963f7d28e17f72"}));
}

TEST_F(Message, ADownloadThatCannotBeStoredFailsAndKeepsTheOldFile) {
    sandbox::writeDataFile("old", "kept");
    sandbox::writeDataFile("res_list.xml", "kept");
    // An empty name, a path that climbs out of the folder, an absolute path and a path below
    // something that is a file.
    for (const std::string& name :
         {std::string(), std::string("a/../../x"), sandbox::dataFolder() + "old", std::string("old/below-a-file")})
        EXPECT_TRUE(download(name, {0, "new"})->failedWith(Reason::None)) << name;
    // The length is written in place of a string and followed by one four-byte zero, so 5 claims a
    // byte more than there is.
    for (const int length : {-1, 5, 2'000'000'000}) {
        EXPECT_TRUE(download("old", {0, length, 0})->failedWith(Reason::None));
        EXPECT_TRUE(answered(makeRef<ProtocolQueryResListFile>(), {1, 20005, length, 0})->failedWith(Reason::None));
    }
    EXPECT_EQ(files::read("old"), "kept");
    EXPECT_EQ(files::read("res_list.xml"), "kept");
    EXPECT_TRUE(download("old", {1, 20004})->failedWith(Reason::Unknown));
}

TEST_F(Message, EachLoginChannelSendsItsOwnCredentials) {
    const Wire none, id = fields({"outer"}), token = fields({"token"}), both = fields({id, token});
    const Wire own = fields({"ada", "secret"});
    // Each row groups login types that add the same fields to the two requests. Type 2, for
    // example, registers with "outer" and logs in with "token".
    const struct {
        std::vector<int> types;
        Wire registration, login;
    } channels[] = {
        {{0, 27}, none, own},
        {{1, 4, 7, 8, 14, 22}, id, id},
        {{2, 13}, id, token},
        {{3}, both, both},
        {{5, 9, 10, 11, 12, 15, 16, 17, 20, 24, 25, 26}, id, both},
        {{6, 18, 19, 21, 23, 28}, none, none},
    };
    for (const auto& [types, registration, login] : channels) {
        for (const int type : types) {
            SCOPED_TRACE(type);
            Profile::getInstance()->setLoginType(type);
            const Wire client = fields({2, 1, "device", type});
            EXPECT_EQ(encoded(makeRef<ProtocolRegister>(given().server, false)),
                      fields({40001, client, "", "2", "99", registration}));
            EXPECT_EQ(encoded(makeRef<ProtocolLogin>(given().server, false, false)),
                      fields({40002, client, 0, 0, 1, login}));
            // With the last flag set, name and password go out whatever the login type.
            EXPECT_EQ(encoded(makeRef<ProtocolLogin>(given().server, false, true)),
                      fields({40002, client, 0, 1, 1, own, 0}));
        }
    }
}

// The login made with the last flag set leaves the stored outer id alone; the one without it takes
// the string behind the login record.
TEST_F(Message, OnlyAFirstLoginOfTypeTwoCarriesAnOuterId) {
    Profile::getInstance()->setLoginType(2);
    EXPECT_TRUE(answered(makeRef<ProtocolLogin>(given().server, false, true), {0, loginRecord(), 0})->succeeded());
    EXPECT_EQ(Profile::getInstance()->getOuterId(), "outer");
    answered(makeRef<ProtocolLogin>(given().server, false, false), {0, loginRecord(), "fresh"});
    EXPECT_EQ(Profile::getInstance()->getOuterId(), "fresh");
}

TEST_F(Message, TheTutorialIsSparedOnlyToAKnownPlayerOnANewDevice) {
    const auto tipsShown = [] { return AccountCache::getInstance()->getCurrentAccount()->getFeatureShownText(); };
    answered(makeRef<ProtocolRegister>(given().server, false), {0, loginRecord("1#guest")});
    EXPECT_EQ(tipsShown(), "");
    answered(makeRef<ProtocolLogin>(given().server, false, false), {0, loginRecord("1#guest")});
    EXPECT_EQ(tipsShown(), "");

    answered(makeRef<ProtocolLogin>(given().server, false, false), {0, loginRecord("1#veteran")});
    // Reads the accounts back, so that the ids must have been saved and not just kept in memory.
    AccountCache::getInstance()->load();
    for (const char* id : {"100001", "100002", "100004", "200001", "200008", "300001", "400006"})
        EXPECT_THAT(tipsShown(), testing::HasSubstr(id));
}

TEST_F(Message, WhatIsMissingIsSentAsNothing) {
    signOut();
    // What replaces a missing id differs by request: 40052, 40053 and 40055 send -1, while 40613
    // sends 0.
    const std::pair<int, Wire> requests[] = {
        {40002, fields({2, 1, "device", 0, 0, 1, 1, "", "", 0})},
        {40052, fields({i64(-1), 2})},
        {40053, fields({i64(-1)})},
        {40055, fields({i64(-1), 0})},
        {40259, fields({"outer", "token", "pay", "pf", "key", -1})},
        {40613, fields({i64(0), i64(0), 0, i64(0), 0})},
    };
    for (const auto& [id, body] : requests) EXPECT_EQ(encoded(row(id).make()), fields({id, body}));
}

TEST_F(Message, ALairOfAnUnknownLevelIsABadReply) {
    const LevelCombatData* before = LevelCombatData::getInstance();
    EXPECT_TRUE(answered(row(40612).make(), {0, 9999, run(40), energy(7)})->failedWith(Reason::Unknown));
    // The same object must still be there: a reply that fails does not replace the current combat
    // data.
    EXPECT_EQ(LevelCombatData::getInstance(), before);
}

TEST_F(Message, WhatWasProducedCountsAtTheOldRates) {
    // Each changes the farmers, the troops that eat or the title's bonus on silver.
    for (const int id : {40506, 40513, 40514, 51006, 51009}) {
        resetModel();
        Player* player = Player::getInstance();
        player->decodeStatus(silver(0).buffer());
        advanceVirtualClock(std::chrono::minutes(30));
        // Reading the stocks here fixes what the half hour yields at the old rates. No time is
        // added before the second reading, so a difference would mean that decode applied the new
        // rates to time already past.
        const std::pair stocks{player->getFood(), player->getSilver()};
        row(id).receive(row(id).answers.front().bytes.bytes())->decode();
        EXPECT_EQ(std::pair(player->getFood(), player->getSilver()), stocks) << id;
    }
}
