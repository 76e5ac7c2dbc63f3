// The messages against the stand-in over a real socket, without any screen. The two sides share no code.

#include "data/city/Building.h"
#include "data/items/GearData.h"
#include "data/items/ItemId.h"
#include "data/orders/PendingOrderTroopMarch.h"
#include "data/progress/FeatureTip.h"
#include "data/progress/FeatureUnlock.h"
#include "data/settings/AccountCache.h"
#include "data/social/Chat.h"
#include "data/troops/TroopData.h"
#include "engine/core/Files.h"
#include "protocol/ValdruneNotifyProtocolHeaderDecoder.h"
#include "protocol/account/ProtocolLogin.h"
#include "protocol/account/ProtocolPurchase.h"
#include "protocol/account/ProtocolRegister.h"
#include "protocol/account/ProtocolUseItem.h"
#include "protocol/alliance/ProtocolAllianceAcceptMember.h"
#include "protocol/alliance/ProtocolAllianceChangeTitle.h"
#include "protocol/alliance/ProtocolAllianceCreate.h"
#include "protocol/alliance/ProtocolAllianceQueryApplication.h"
#include "protocol/alliance/ProtocolAllianceQueryMember.h"
#include "protocol/army/ProtocolArmyQueryList.h"
#include "protocol/army/ProtocolArmyReturn.h"
#include "protocol/binding/ProtocolBindEmail.h"
#include "protocol/building/ProtocolBuildingAssignWorker.h"
#include "protocol/building/ProtocolBuildingLevelUp.h"
#include "protocol/building/ProtocolBuildingTrainTroop.h"
#include "protocol/building/ProtocolPendingOrderSpeedUp.h"
#include "protocol/campaign/ProtocolLevelAttack.h"
#include "protocol/campaign/ProtocolLevelAttackResult.h"
#include "protocol/campaign/ProtocolQueryLevelData.h"
#include "protocol/casino/ProtocolBlackjackHit.h"
#include "protocol/casino/ProtocolBlackjackStand.h"
#include "protocol/casino/ProtocolBlackjackStart.h"
#include "protocol/chat/ProtocolSendChat.h"
#include "protocol/gear/ProtocolGearEmbedGem.h"
#include "protocol/gear/ProtocolGearEnhance.h"
#include "protocol/gear/ProtocolGearForge.h"
#include "protocol/mail/ProtocolClaimMailReward.h"
#include "protocol/mail/ProtocolQueryMailDetail.h"
#include "protocol/mail/ProtocolQueryMailList.h"
#include "protocol/map/ProtocolMapAttackCity.h"
#include "protocol/map/ProtocolMapQuery.h"
#include "protocol/prisoners/ProtocolPrisonerQuery.h"
#include "protocol/prisoners/ProtocolPrisonerRelease.h"
#include "protocol/quests/ProtocolQuestComplete.h"
#include "protocol/quests/ProtocolQuestQuery.h"
#include "protocol/update/ProtocolQueryResFile.h"
#include "protocol/update/ProtocolQueryResListFile.h"
#include "protocol/update/ProtocolQueryWaitingQueue.h"
#include "protocol/wonder/ProtocolAssignWonderTitle.h"
#include "protocol/wonder/ProtocolBuildingQueryWonder.h"
#include "protocol/wonder/ProtocolBuildingQueryWonderTitle.h"
#include "support/Stage.h"
#include "support/StandIn.h"
#include "support/messages/SampleModel.h"
#include "yk/Yk.h"
#include "yk/network/YkSocket.h"

#include <gmock/gmock.h>

namespace {

constexpr int kWarrior = 201, kMage = 101;

// Joins the real client socket to a server within the test. The helpers build on one another:
// succeed() makes a message and hands it to expectSuccess(), which calls send(), which lets
// settle() bring in the reply. A test that expects a failure uses send() itself.
class Journey : public testing::Test {
protected:
    // The members at the end of the class are constructed before this body runs, so the server and
    // the stage are already there.
    Journey() {
        YkProtocol::setSharedDecoder(makeRef<ValdruneNotifyProtocolHeaderDecoder>());
        sample::loadTables();
        Profile::getInstance()->setLanguage(Language::English);
    }

    static Player& me() { return *Player::getInstance(); }
    static ServerInfo* kingdom(int id = 1) { return ServerInfoCache::getInstance()->getServerInfo(id); }
    static Account& savedAccount() { return *AccountCache::getInstance()->getCurrentAccount(); }
    static std::vector<Ref<TroopParam>> warriors(int amount) {
        return {makeRef<TroopParam>(me().getTroopData(kWarrior)->getTroop(), amount)};
    }

    // Makes a new socket on each call, so a test can connect again after the server has hung up,
    // or to another port.
    void connect(int port) { YkSocket::newSocket()->connect("127.0.0.1", port, false); }

    // Registers a new player with the first kingdom. What has to be true of the player at login,
    // such as a developed city, is set on the server before this call.
    void signUp() {
        connect(kingdom()->getPort());
        succeed<ProtocolRegister>(kingdom(), false);
    }

    /// Lets all that is under way arrive and be decoded. Every message must be used up exactly.
    void settle() {
        // Counts bytes instead of guessing at a delay. The client first gets rid of what it has to
        // send; the server, told the port and the number of bytes, reports how much it has written
        // in return; and the client waits until it has received that much.
        YkSocket* socket = YkSocket::sharedSocket();
        // Without a result there is nothing to match with the server, and the stage just moves on.
        if (const auto sent = socket->waitUntilSent())
            socket->waitUntilReceived(server.sync(sent->localPort, sent->bytesSent).bytesWritten);
        // The bytes have arrived, but the messages are decoded as the stage's time passes.
        stage.advance(350ms);
        EXPECT_FALSE(sandbox::logged("cut short"));
        // A decoder that reads too few bytes would otherwise go unnoticed. Replies and pushes are
        // both checked, from the whole test so far and not just from the last request.
        for (const auto* received : {&stage.layer()->replies, &stage.layer()->pushes})
            for (const YkProtocol* message : *received)
                EXPECT_EQ(message->getResponseBuffer()->getRemaining(), 0u) << static_cast<int>(message->getID());
    }

    // Moves the server's clock and then fetches what the server has pushed in that time. The stage
    // itself moves only by the short step in settle().
    void passOnServer(std::chrono::milliseconds time) {
        server.advance(time);
        settle();
    }

    // Gives back the same object that was sent, since the reply is decoded into the request.
    // Success, reason and data can be read from it at once.
    template <class Message>
    Ref<Message> send(Ref<Message> request) {
        Yk::sharedYk()->sendProtocol(request, false);
        settle();
        return request;
    }

    // For messages that are complete once constructed. Those that need setters first are built by
    // hand and passed to expectSuccess().
    template <class Message, class... Arguments>
    Ref<Message> succeed(Arguments&&... arguments) {
        return expectSuccess(makeRef<Message>(std::forward<Arguments>(arguments)...));
    }

    // A failure is recorded with the message's number and reason, but the test goes on. Callers
    // that need a part of the reply therefore assert on it themselves before they use it.
    template <class Message>
    Ref<Message> expectSuccess(Ref<Message> request) {
        EXPECT_TRUE(send(request)->succeeded())
            << static_cast<int>(request->getID()) << " failed with " << static_cast<int>(request->getFailedReason());
        return request;
    }

    // Only prepares the request; the caller sends it and says whether it should succeed.
    static Ref<ProtocolQueryResFile> download(int index, const std::string& name) {
        const auto request = makeRef<ProtocolQueryResFile>();
        request->setIndex(index);
        request->setFileName(name);
        return request;
    }

    void buy(int shopItemId) {
        const auto request = makeRef<ProtocolPurchase>(false);
        request->setItemId(shopItemId);
        expectSuccess(request);
    }

    void playAWinningHand() {
        // The cards are laid out beforehand so that the outcome is fixed: 5 and 6 make 11, the hit
        // adds 9 for 20, and the dealer's 10 and 7 stop at 17.
        server.run("cards", /*dealer*/ 10, /*player*/ 5, 6, 9, /*dealer*/ 7);
        const auto deal = makeRef<ProtocolBlackjackStart>();
        deal->setMultiplierIndex(0);
        expectSuccess(deal);
        const auto hit = makeRef<ProtocolBlackjackHit>();
        hit->setIndex(2);
        expectSuccess(hit);
        succeed<ProtocolBlackjackStand>();
        EXPECT_EQ(Blackjack::getInstance()->getResult(), BlackjackResult::Victory);
    }

    // The order matters: the server is built before the stage and destroyed after it.
    StandIn server;
    Stage stage;
};

} // namespace

TEST_F(Journey, AnUpdateWaitsItsTurnAndStaysInsideTheWritableDirectory) {
    server.run("update-file", "a/b.xml", Wire().raw("<b/>"));
    server.run("update-queue", 2);
    connect(server.updatePort());
    // The list is refused as outdated while the file is missing, and the same query succeeds at
    // the end of the download below.
    EXPECT_TRUE(send(makeRef<ProtocolQueryResListFile>())->failedWith(Reason::ListOutdated));

    const auto queued = send(download(0, "a/b.xml"));
    // Asserted, because the loop below takes its length from this reply.
    ASSERT_TRUE(queued->failedWith(Reason::Limit));
    // Each query has to move the queue on by exactly one: from 2 the replies are 1 and then 0, and
    // only then is the download tried again.
    for (int waiting = queued->getWaiting(); waiting > 0; --waiting)
        EXPECT_EQ(succeed<ProtocolQueryWaitingQueue>()->getWaiting(), waiting - 1);
    expectSuccess(download(0, "a/b.xml"));
    EXPECT_EQ(files::read(sandbox::dataFolder() + "a/b.xml"), "<b/>");
    succeed<ProtocolQueryResListFile>();

    // A name of its own, so that a file another program left beside the data folder cannot stand in for it.
    std::string folder = sandbox::dataFolder();
    // The folder's path ends in a slash, which has to go before its last name can be cut out. From
    // /tmp/run/data/ comes ../data-escaped.xml, a file beside the folder.
    folder.pop_back();
    const std::string outside = "../" + folder.substr(folder.rfind('/') + 1) + "-escaped.xml";
    // The download has to fail, and the next line makes sure that nothing was written before it
    // did.
    EXPECT_TRUE(send(download(0, outside))->failedWith(Reason::None));
    EXPECT_FALSE(files::resolve(sandbox::dataFolder() + outside));
}

TEST_F(Journey, AReloginCarriesTheNameAndPasswordThatWereBound) {
    signUp();
    const int64_t id = me().getID();
    succeed<ProtocolBindEmail>("ada@example.org", "open-sesame");
    // The client has to build the next login from what it has saved, since no name or password is
    // handed to it below.
    server.closeConnection();

    connect(kingdom()->getPort());
    succeed<ProtocolLogin>(kingdom(), false, true);
    // Compares the end of the raw request: the name, the password and a 32-bit zero. What comes
    // before them is left open.
    EXPECT_THAT(server.lastRequest().bytes(),
                testing::EndsWith(Wire().str("ada@example.org").str("open-sesame").i32(0).bytes()));
    // The same player and a single saved account show that the relogin has neither registered anew
    // nor stored a second entry.
    EXPECT_EQ(me().getID(), id);
    EXPECT_EQ(AccountCache::getInstance()->getAccountArray().size(), 1u);
}

TEST_F(Journey, AQueuedLoginOnANewDeviceIsSavedForItsOwnServer) {
    server.run("account", "veteran", "open-sesame", 2);
    // Makes the login below fail at first, which the client has to report as Reason::Busy.
    server.failNext(40002, 20023);
    // Deliberately another server than the one logged in to. If the account were saved for the
    // pending server, the check below would find 1 instead of 2.
    ServerInfoCache::getInstance()->setPendingServerInfo(kingdom(1));
    connect(kingdom(2)->getPort());
    const auto login = makeRef<ProtocolLogin>(kingdom(2), false, false);
    login->setUserName("veteran");
    login->setPassword("open-sesame");
    EXPECT_TRUE(send(login)->failedWith(Reason::Busy));

    // The client sends no second login: the server lets the queued one through by itself, and
    // settle() brings in the result.
    server.run("login-queue", 0);
    settle();
    // Reads the accounts back from where they were saved, so the checks below do not rest on what
    // is left in memory.
    ASSERT_TRUE(AccountCache::getInstance()->load());
    EXPECT_EQ(savedAccount().getServerId(), 2);
    // An account that already existed should not be led through the beginner's tips on a new
    // device, so each group has to count as shown.
    for (const FeatureTipGroup* tips : FeatureUnlockCache::getInstance()->getFeatureTipGroupArray())
        EXPECT_TRUE(savedAccount().isFeatureTipGroupShown(tips->getId()));
}

TEST_F(Journey, ACityAgreesWithTheServerAfterADaysWork) {
    constexpr int kFoodPack = 3300, kFiveMinutes = 1101;
    server.develop();
    // Starts the mages at zero, so that the three trained below are the whole amount.
    server.setTroop(kMage, 0);
    signUp();
    // Clears the orders that the developed city brings along; the list has to be empty at the end.
    server.run("finish-orders");
    buy(kFoodPack);
    succeed<ProtocolUseItem>(ItemCache::getInstance()->getItem(kFoodPack), 1);
    succeed<ProtocolBuildingAssignWorker>(BuildingId::Farm, 1);

    // Changes the level on the server alone. settle() lets the client hear of it before it asks
    // for the upgrade from 5 to 6.
    server.setBuilding(static_cast<int>(BuildingId::Farm), 5);
    settle();
    const auto upgrade = succeed<ProtocolBuildingLevelUp>(me().getBuildingData(BuildingId::Farm));
    ASSERT_TRUE(upgrade->getPendingOrder());
    // The order has to exist before it can be shortened, hence the assertion above. The hour that
    // follows covers the rest of the building time.
    succeed<ProtocolPendingOrderSpeedUp>(upgrade->getPendingOrder(), makeRef<ShopItem>(kFiveMinutes));
    passOnServer(1h);
    succeed<ProtocolBuildingTrainTroop>(kMage, 3);
    playAWinningHand();

    EXPECT_EQ(me().getBuildingLevel(BuildingId::Farm), 6);
    EXPECT_EQ(me().getTroopData(kMage)->getAmount(), 3);
    EXPECT_EQ(server.get("troops/101/amount"), "3");
    // Compares the client's own count with the server's for each item that was won, bought or
    // spent, so that a change booked on one side alone shows up.
    for (const int code : {int{Status::Gold}, int{ItemId::CasinoChip}, kFoodPack, kFiveMinutes})
        EXPECT_EQ(me().getStatus(code), server.amount(code)) << code;
    EXPECT_THAT(me().getPendingOrderArray(), testing::IsEmpty());
}

TEST_F(Journey, AHeroFightsForgesAndClaimsAQuest) {
    constexpr int kSword = 10, kGem = 5001;
    server.develop();
    server.run("craft", kSword, 20);
    signUp();

    const auto campaign = succeed<ProtocolQueryLevelData>(me().getCampaignData(1));
    LevelData* level = campaign->getCampaignData()->getLevelDataArray().back();
    // One point short of the next level, so that the result of this fight is enough to raise the
    // hero.
    server.run("set", "hero/exp", me().getCurrentHero()->getExpMax() - 1);
    succeed<ProtocolLevelAttack>(level, warriors(20));
    // The attack's reply sets up the combat data, without which there would be no enemies to
    // count.
    LevelCombatData* run = LevelCombatData::getInstance();
    ASSERT_TRUE(run);
    // No battle is played here, so each enemy on each floor is entered as killed by hand before
    // the result is sent.
    for (const FloorCombatData* floor : run->getFloorCombatDataArray())
        for (const CampaignEnemyData* enemy : floor->getCampaignEnemyDataArray()) run->increaseEnemyKill(enemy);
    EXPECT_TRUE(succeed<ProtocolLevelAttackResult>()->getIsLevelUp());

    // Two swords of the same kind: the first is kept and improved, the second is used up as
    // material.
    const auto sword = succeed<ProtocolGearForge>(kSword), material = succeed<ProtocolGearForge>(kSword);
    ASSERT_TRUE(sword->getGearData() && material->getGearData());
    // The ids are noted now because the material leaves the player's gear when the sword is
    // enhanced, and is then looked up in vain.
    const int swordId = sword->getGearData()->getId(), materialId = material->getGearData()->getId();
    succeed<ProtocolGearEmbedGem>(swordId, 0, kGem);
    succeed<ProtocolGearEnhance>(swordId, materialId);
    // The gem was embedded in slot 0, the front of the array, and has to outlast the enhancement.
    EXPECT_EQ(idOf(me().getGearDataById(swordId)->getGemArray().front()), kGem);
    EXPECT_FALSE(me().getGearDataById(materialId));

    const auto quests = succeed<ProtocolQuestQuery>();
    const auto claim = succeed<ProtocolQuestComplete>(quests->getQuestDataArray().at(0), true);
    // Finished quests have to come before open ones: done, done, open passes, while done, open,
    // done does not.
    EXPECT_TRUE(std::ranges::is_partitioned(claim->getQuestDataArray(), &QuestData::getIsComplete));

    const auto prison = succeed<ProtocolPrisonerQuery>();
    succeed<ProtocolPrisonerRelease>(prison->getPrisonerArray().at(0));
    // The earlier reply keeps its own list, so the new one can be measured against it.
    EXPECT_EQ(succeed<ProtocolPrisonerQuery>()->getPrisonerArray().size(), prison->getPrisonerArray().size() - 1);
    EXPECT_EQ(me().getGold(), server.amount(Status::Gold));
}

TEST_F(Journey, AnAllianceGetsAChancellorAndTheMailIsRead) {
    server.develop();
    // The player has to start outside any alliance in order to found one.
    server.run("alliance", "none");
    signUp();
    const Ref<Alliance> alliance = succeed<ProtocolAllianceCreate>("Night Owls", 1)->getAlliance();
    ASSERT_TRUE(alliance);
    passOnServer(2min); // Rivals apply to a new alliance.
    succeed<ProtocolAllianceQueryApplication>(alliance);
    succeed<ProtocolAllianceAcceptMember>(alliance, alliance->getApplicationArray().at(0), true);
    // The member list has to be fetched before its second entry can be given a title.
    succeed<ProtocolAllianceQueryMember>(alliance, false);
    succeed<ProtocolAllianceChangeTitle>(alliance, alliance->getMemberArray().at(1), AllianceTitle::Chancellor);
    // Fetched twice on purpose: if a query added to the chancellors instead of replacing them, the
    // count below would exceed two.
    succeed<ProtocolAllianceQueryMember>(alliance, false);
    succeed<ProtocolAllianceQueryMember>(alliance, false);
    EXPECT_EQ(alliance->getChancellorArray().size(), 2u); // The leader counts as one.

    // Sends the next message to the alliance's channel, where it is looked for below.
    ChatChannelCache::getInstance()->setIsLastChatAlliance(true);
    succeed<ProtocolSendChat>("Hoot");
    ASSERT_TRUE(me().getLastAllianceChat());
    EXPECT_EQ(me().getLastAllianceChat()->getText(), "Hoot");

    const auto inbox = succeed<ProtocolQueryMailList>(MailBoxType::Inbox, false, ProtocolQueryMailList::kNewestPage);
    // The player's unread count covers mails and reports together, though the inbox lists them
    // apart.
    const int unread = inbox->getUnreadMailCount() + inbox->getUnreadReportCount();
    EXPECT_EQ(me().getUnReadMailCount(), unread);
    Mail* gift =
        Utils::findFirst(inbox->getMailArray(), [](Mail* mail) { return mail->getUsage() == MailUsage::Reward; });
    ASSERT_TRUE(gift);
    succeed<ProtocolQueryMailDetail>(MailBoxType::Inbox, gift);
    succeed<ProtocolClaimMailReward>(gift);
    // Opening the gift and claiming its reward lower the count once between them, not twice.
    EXPECT_EQ(me().getUnReadMailCount(), unread - 1);
    EXPECT_EQ(me().getGold(), server.amount(Status::Gold));
}

TEST_F(Journey, AnAttackIsRecalledAndTheKingGrantsATitle) {
    server.develop();
    // Gives the player an hour's protection, so that the test can see the attack end it long
    // before it would run out.
    server.run("effect", "anti_attack", 0, 1h);
    signUp();
    const auto map = makeRef<WorldMap>();
    map->centerOn(me().getPositionRow(), me().getPositionColumn());
    succeed<ProtocolMapQuery>(map, me().getPositionRow(), me().getPositionColumn());
    WorldMapItem* target = map->getItem(301, 300); // Mordred's city.
    ASSERT_TRUE(target && target->getPlayer());

    // Noted before the attack: the ten warriors have to be missing while they march and be back
    // after the recall.
    const int atHome = me().getTroopData(kWarrior)->getAmount();
    ASSERT_TRUE(me().getEffectDataByType(EffectType::AntiAttack));
    const auto attack = succeed<ProtocolMapAttackCity>(target, warriors(10), target->getPlayer()->getID(), 0);
    ASSERT_TRUE(attack->getPendingOrder());
    EXPECT_FALSE(me().getEffectDataByType(EffectType::AntiAttack));
    EXPECT_EQ(me().getTroopData(kWarrior)->getAmount(), atHome - 10);

    const int orderId = attack->getPendingOrder()->getId();
    const auto armies = succeed<ProtocolArmyQueryList>(ArmyListMode::Own);
    // The army list is searched by the order's id, since the march to be recalled is the one that
    // this attack began.
    succeed<ProtocolArmyReturn>(Utils::findFirst(
        armies->getArmyArray(), [&](const TroopArmy* army) { return idOf(army->getTroopMarch()) == orderId; }));
    // The way back takes less than this minute; after it the order is gone and the troops are
    // home.
    passOnServer(1min);
    EXPECT_FALSE(me().getPendingOrderById(orderId));
    EXPECT_EQ(me().getTroopData(kWarrior)->getAmount(), atHome);

    server.run("king");
    EXPECT_TRUE(Player::isSignedIn(succeed<ProtocolBuildingQueryWonder>(false)->getWonder()->getKing()));
    // Held by a Ref, because the reply that it comes from is a temporary and is gone after this
    // line.
    const Ref<WonderTitleData> title = succeed<ProtocolBuildingQueryWonderTitle>()->getTitleDataArray().back();
    succeed<ProtocolAssignWonderTitle>(title, target->getPlayer());
    // Asks the server again, so that the name below comes from its answer and not from the title
    // object sent above.
    const auto titles = succeed<ProtocolBuildingQueryWonderTitle>();
    EXPECT_EQ(Player::nicknameOf(titles->getTitleDataArray().back()->getPlayer()), target->getPlayer()->getNickName());
}
