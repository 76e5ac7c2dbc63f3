// Whatever a server sends as a login, an alliance, a mail, a map, a game or a run, the record must be safe to show and
// to play. The first byte chooses the record.

#include "data/Decoding.h"
#include "data/StartupTables.h"
#include "data/campaign/LevelCombatData.h"
#include "data/casino/Blackjack.h"
#include "data/orders/PendingOrder.h"
#include "data/player/Notice.h"
#include "data/social/Alliance.h"
#include "data/social/Mail.h"
#include "data/worldmap/Wonder.h"
#include "data/worldmap/WorldMap.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "support/Sandbox.h"

namespace {

// The order matters: the sandbox and the search path have to be in place before the tables load.
void loadTables() {
    sandbox::enter();
    setLogSink([](const std::string&) {});
    files::setSearchPaths({"en"});
    for (YkCanLoad* table : startupTables()) table->load();
}

// Asks for what a screen would display and then encodes the army again, so decoded values are used
// in both directions.
void show(const TroopArmy* army) {
    army->getName();
    army->getImageName();
    army->getDescription();
    army->getCurrentCoord();
    army->encode(makeRef<YkSocketBuffer>());
}

// The decoders run in turn on one alliance and one buffer, each starting where the one before
// stopped. Later ones may thus meet a buffer that has run out.
void readAlliance(YkSocketBuffer* buffer) {
    const auto alliance = makeRef<Alliance>();
    for (const auto decode :
         {&Alliance::decodeHeader, &Alliance::decodeStatus, &Alliance::decodeMember, &Alliance::decodeWar,
          &Alliance::decodeGift, &Alliance::decodeApplication, &Alliance::decodeRandomEvent})
        (alliance.get()->*decode)(buffer);
    alliance->getExpMax();
    alliance->getGiftExpMax();
    alliance->getMemberMax();
    for (const TroopArmy* army : alliance->getRallyArray()) show(army);
}

void readMail(YkSocketBuffer* buffer) {
    // The first number picks the kind of mail and may lie outside the enum. The lines below rely
    // on getting a mail for any value.
    const Ref<Mail> mail = Mail::createFromUsage(MailUsage{buffer->readInt()});
    mail->decodeDetail(buffer);
    mail->getTitle();
    mail->getContent();
    // Only this kind of mail carries a scouting result, and even there it may be absent.
    if (const auto* scouting = dynamic_cast<MailReconResult*>(mail.get()); scouting && scouting->getReconResult())
        scouting->getReconResult()->getSelfTrapArray();
}

void readMap(YkSocketBuffer* buffer) {
    const auto map = makeRef<WorldMap>();
    map->centerOn(0, 0);
    map->decode(buffer);
    map->getDoingTroopMarch(0, 0, nullptr);
    // Samples the diagonal instead of the whole map. A cell without an item gives null.
    for (int row = 0; row < map->getRowCount(); ++row)
        if (const WorldMapItem* item = map->getItem(row, row)) item->getDisplayName();
}

void readArmy(YkSocketBuffer* buffer) {
    // An empty result means that no army could be read, so there is nothing to show.
    if (const auto army = readRecord<TroopArmy>(buffer)) show(army);
}

void readWonder(YkSocketBuffer* buffer) {
    if (const auto wonder = readRecord<Wonder>(buffer)) wonder->getStatusText();
}

void readBlackjack(YkSocketBuffer* buffer) {
    const auto game = makeRef<Blackjack>();
    game->decode(buffer);
    // Goes on reading where decode() stopped, so one input supplies both the game and its result.
    game->processResult(buffer);
    Poker::getTotalNumber(game->getDealerDeck());
}

void playRun(YkSocketBuffer* buffer) {
    // Needs at least one campaign with at least one level in the loaded tables, since front() has
    // no answer for an empty list.
    const Campaign* campaign = CampaignCache::getInstance()->getCampaignArray().front();
    const auto run = makeRef<LevelCombatData>(campaign->getLevelArray().front(), CombatMode::Campaign);
    run->decode(buffer);
    for (FloorCombatData* floor : run->getFloorCombatDataArray()) {
        for (LevelSlot* slot : floor->getSlotArray()) {
            slot->setIsRevealed(true);
            // Only slots with a hidden reward are asked for their drop.
            if (slot->hasDrop(DropType::HiddenReward)) run->addReward(slot->getLevelSlotDrop()->getReward());
        }
        floor->changeEnemyPower(run->getAttackFlagParam(), true);
        floor->changeEnemyPower(run->getMagicCrystalSubparam(), false);
        for (const CampaignEnemyData* enemy : floor->getCampaignEnemyDataArray()) {
            // Treats every enemy as beaten. Its power comes off the morale, so extreme values in
            // the record reach this arithmetic, and the rank afterwards is worked out from the
            // outcome.
            run->changeMorale(-enemy->getPower());
            run->increaseEnemyKill(enemy);
        }
    }
    run->getRank();
}

void signIn(YkSocketBuffer* buffer) {
    const auto player = readRecord<Player>(buffer);
    if (!player) return;
    // Makes the decoded player the current one before notices and orders are read, so that code
    // asking for the current player finds this one.
    Player::reset(player);
    NoticeGroup::create()->decode(buffer);
    if (const auto order = PendingOrder::createCompleteFromBuffer(buffer)) order->getCompleteText();

    // Lets an hour pass, so that the texts below also meet orders whose time is up.
    advanceVirtualClock(std::chrono::hours(1));
    player->getFinalPower();
    // Relies on the status codes from Gold to ResearchTime being consecutive.
    for (int code = Status::Gold; code <= Status::ResearchTime; ++code) player->getStatusText(code);
    for (const PendingOrder* order : player->getPendingOrderArray()) order->getFullText();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A static initializer runs once, so the tables load on the first call and are shared by all
    // later inputs.
    [[maybe_unused]] static const bool isLoaded = (loadTables(), true);
    if (size == 0) return 0;
    constexpr std::array kReaders{readAlliance, readMail,      readMap, readArmy,
                                  readWonder,   readBlackjack, playRun, signIn};
    // A fresh player for each input keeps one input from affecting the next.
    Player::reset(makeRef<Player>());
    // The remainder picks one of eight readers: a first byte of 10 gives 10 % 8 = 2, readMap.
    // Reordering the list changes what existing inputs test.
    kReaders[data[0] % kReaders.size()](makeRef<YkSocketBuffer>(std::string(data + 1, data + size)));
    // Releases the temporaries of this input, which would otherwise pile up over many calls.
    Object::endFrame();
    return 0;
}
