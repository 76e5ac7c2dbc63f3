/*
 * Puts the client's model into a known state and turns it into named text values, so that the
 * effect of a message can be written as a short list of changes. The tables have to be loaded
 * first, because the reset looks up levels, troops and servers in their caches. After a reset, a
 * test takes a snapshot, lets a message act and asks for the changes since. The state lives in
 * singletons and in one set of given records, and signing out empties only the singletons.
 */
#include "support/messages/SampleModel.h"

#include "data/Arithmetic.h"
#include "data/Decoding.h"
#include "data/StartupTables.h"
#include "data/campaign/LevelCombatData.h"
#include "data/casino/Blackjack.h"
#include "data/city/Building.h"
#include "data/city/Research.h"
#include "data/hero/Hero.h"
#include "data/hero/HeroSkill.h"
#include "data/items/GearCraft.h"
#include "data/items/GearData.h"
#include "data/items/GemShopItemData.h"
#include "data/items/Item.h"
#include "data/orders/PendingOrderTroopMarch.h"
#include "data/player/ServerShutdown.h"
#include "data/settings/AccountCache.h"
#include "data/settings/Profile.h"
#include "data/social/Chat.h"
#include "data/troops/TroopCache.h"
#include "data/troops/TroopData.h"
#include "data/worldmap/WonderParam.h"
#include "data/worldmap/WorldMapCoord.h"
#include "engine/core/Files.h"
#include "protocol/Blocks.h"
#include "support/Sandbox.h"
#include "support/messages/Samples.h"

#include <algorithm>

namespace sample {
namespace {

// Filled by resetModel() and makeGivenRecords(). Until then its records are unset and snapshot()
// must not run, as it reads them without a check.
Given s_given;

// Makes a record from listed bytes through its own decode method, unless another one is passed,
// such as decodeBasic for a player summary. The Wire is a temporary and lasts until readRecord has
// returned.
template <class Record>
Ref<Record> decoded(Fields bytes, Decoder<Record> decode = &Record::decode) {
    return readRecord(fields(bytes).buffer(), decode);
}

// Needs s_given.self to be set already, since an order is looked up in it.
void makeGivenRecords() {
    Given& g = s_given;
    g.other = decoded<Player>({summary(8, "Bo")}, &Player::decodeBasic);
    // The very object in the player's list, not a copy, so rows can check by pointer that a push
    // updated it in place.
    g.order = g.self->getPendingOrderById(21);
    g.allyOrder = PendingOrder::createAllyHelpFromBuffer(helpOrder().buffer());
    g.alliance = decoded<Alliance>({allianceHeader("Owls")}, &Alliance::decodeHeader);
    // Adds members to the alliance whose header was decoded just before; the chancellors become 7
    // and 9.
    g.alliance->decodeMember(allianceMembers(9).buffer());
    g.gift = decoded<AllianceGift>({41, "Bo", 1, 1, i64(9000), 0});
    g.mail = decoded<Mail>({i64(51), 0, "Hi", i64(0), 0, 0}, &Mail::decodeTitle);
    g.level = makeRef<LevelData>(CampaignCache::getInstance()->getLevel(101));
    // Starts at 2 so that a reset to 0, a run to 3 and a jump to 5 all show as changes.
    g.level->setClearTimes(2);
    g.map = makeRef<WorldMap>();
    g.map->centerOn(0, 0);
    g.army = decoded<TroopArmy>({campedArmy()});
    g.slot = makeRef<TroopArmySlot>();
    g.wonder = decoded<Wonder>({0, /*armies*/ 4, /*tax*/ 1, i64(0), i64(-1), 300, 300});
    g.title = decoded<WonderTitleData>({1, summary(9, "Cy"), 1});
    const TroopCache* troops = TroopCache::getInstance();
    g.troops = {makeRef<TroopParam>(troops->getTroop(201), 12), makeRef<TroopParam>(troops->getTroop(301), 0)};
}

/// Collects a snapshot. Several values under one name are joined by "/".
struct Notes {
    Snapshot values;

    // A name noted twice keeps only the last value. words() puts spaces between the parts, and
    // these turn into "/", so 20, 5 and 0 become "20/5/0". Spaces inside a text turn too, which
    // keeps values free of the character that separates entries in changesSince().
    void operator()(const std::string& name, const auto&... parts) {
        std::string& value = values[name] = words(parts...);
        std::ranges::replace(value, ' ', '/');
    }
};

// Joins one word per entry with commas, so chancellors 7 and 9 give "7,9". Entries are
// dereferenced and must not be null. std::invoke lets a caller pass a pointer to a getter.
std::string joined(const auto& list, auto&& wordOf) {
    std::string text;
    for (const auto& entry : list) text += (text.empty() ? "" : ",") + word(std::invoke(wordOf, *entry));
    return text;
}

void noteCounters(Notes& note, Player& p) {
    note("user", p.getUserName(), p.getPassword());
    note("nickname", p.getNickName());
    note("facebook", p.getFacebookId());
    note("emails", p.getEmailBindTimes());
    note("renames", p.getNicknameChangeTimes());
    note("portraits", p.getPortraitChangeTimes());
    note("position", p.getPositionRow(), p.getPositionColumn());
    note("religion", p.getReligionId());
    note("title", idOf(p.getWonderTitle()));
    note("gold", p.getGold());
    note("dust", p.getGoldDust());
    note("charged", p.getGoldCharged());
    note("food", p.getFood());
    note("silver", p.getSilver());
    note("ore", p.getOre());
    note("militia", p.getMilitia());
    note("energy", p.getEnergy());
    note("chipsProduced", p.getCasinoChipProduce());
    note("farmers", p.getFarmer());
    note("merchants", p.getMerchant());
    note("miners", p.getMiner());
    note("officers", p.getOfficer());
    note("resetIn", p.getWorkerResetTimeRemain());
    note("healIn", p.getHealCoolTimeRemain());
    note("stationed", p.getStationedTroopAmount());
    note("armies", p.getArmyCount());
    note("lairArmies", p.getAttackLairArmyCount());
    note("relation", p.getGemMerchantRelation());
    note("refreshCost", p.getGemMerchantRefreshCost());
    // Noted as time left, not as a point in time, so the value does not depend on when the test
    // runs.
    note("refreshIn", timeUntil(p.getStatusRefreshTime()));
    note("allianceId", p.getAllianceId());
    note("affairs", p.getUnhandledAllianceAffairCount());
    note("unread", p.getUnReadMailCount());
    // The chat time itself would differ from run to run, so only whether there is one is noted.
    note("hasChatted", p.getLastChatTime() > 0);
    note("prisoners", p.getPrisonerCount());
    note("captures", p.getHeroCaptureCount());
    note("executions", p.getHeroExecuteCount());
    note("timesCaptured", p.getHeroBeCapturedCount());
    note("timesExecuted", p.getHeroBeExecutedCount());
    note("daily", p.getDailyRewardAvailable());
    note("shares", p.getShareRewardClaimed());
    note("quests", p.getQuestCompleteCount());
    note("events", p.getEventRewardAvailableCount(), p.getHasNewEvent());
    note("globalScore", p.getGlobalEventProgress());
}

// Each entry has its id in the name, so one that leaves the list turns into "gone" in
// changesSince() without touching the others.
void noteLists(Notes& note, Player& p) {
    for (const ItemData* item : p.getInventoryDictionary())
        note("item" + word(idOf(item->getItem())), item->getAmount());
    for (const auto& [id, purchase] : p.getPurchaseDictionary())
        note("bought" + word(id), purchase->getPurchasePerDay());
    for (const TroopData* troop : p.getTroopDataArray())
        note("troop" + word(idOf(troop->getTroop())), troop->getAmount(), troop->getWounded(), troop->getDispatch());
    for (const PendingOrder* order : p.getPendingOrderArray()) {
        // Null for orders other than marches, which therefore have no arrival to note.
        const auto* march = dynamic_cast<const PendingOrderTroopMarch*>(order);
        note("order" + word(order->getId()), order->getTimeRemain());
        if (order->getIsAlreadyForHelp()) note("asked", order->getId());
        // "arrived" and "asked" are single names: if several orders qualify, the last one in the
        // list stays.
        if (march && march->getServerStatus() == 2) note("arrived", order->getId());
    }
    for (const BuildingData* building : p.getBuildingDataArray())
        note("building" + word(idOf(building->getBuilding())), building->getLevel());
    for (const ResearchData* research : p.getResearchDataArray())
        note("research" + word(idOf(research->getResearch())), research->getLevel());
    for (const EffectData* effect : p.getEffectDataArray())
        note("effect" + word(effect->getType()), effect->getParam());
    for (const GearData* gear : p.getGearDataArray()) {
        note("gear" + word(gear->getId()), idOf(gear->getGear()), gear->getQuality(), gear->getEnhanceBonusChance());
        // Noted only while worn, so taking gear 1 off reads as "worn1=gone".
        if (gear->getIsUsed()) note("worn" + word(gear->getId()), 1);
        // Only the first gem place is noted. A change in another place does not show.
        if (Item* gem = gear->getGemArray().front()) note("gem" + word(gear->getId()), gem->getId());
    }
    for (const GearCraftData* craft : p.getGearCraftDataArray())
        note("craft" + word(idOf(craft->getGearCraft())), craft->getAmount());
    for (const GemShopItemData* offer : p.getGemShopItemDataArray())
        note("offer" + word(offer->getId()), offer->getIsPurchased());
    for (CampaignData* campaign : p.getCampaignDataArray()) {
        const std::string id = word(idOf(campaign->getCampaign()));
        note("chest" + id, campaign->getRewardProgress());
        // The list itself is noted as its length, as in "levels1=6".
        note("levels" + id, campaign->getLevelDataArray());
    }
    for (const int64_t id : p.getBlockPlayerIdArray()) note("blocked" + word(id), 1);
    note("bookmarks", joined(p.getBookmarkArray(), &WorldMapBookmark::getAlias));
    if (const Chat* line = p.getLastAllianceChat()) note("allianceLine", line->getText());
    if (const Chat* line = p.getLastKingdomChat()) note("kingdomLine", line->getText());
}

void noteHero(Notes& note, const Hero& hero) {
    note("portrait", hero.getPortratitID());
    note("level", hero.getLevel());
    note("exp", hero.getExp());
    note("points", hero.getSkillPoint());
    // A captive hero has the time since the capture, which is 0 right after it, so "free" is
    // needed to tell the two states apart.
    note("captiveFor", hero.getIsCaptured() ? word(timeSince(hero.getCaptureTimeBegin())) : "free");
    for (const HeroSkillData* skill : hero.getSkillDataArray())
        note("skill" + word(idOf(skill->getHeroSkill())), skill->getLevel());
}

// A singleton that is not set leaves no entry, so losing it reads as "gone".
void noteSingletons(Notes& note) {
    if (Blackjack* hand = Blackjack::getInstance())
        note("game", hand->getId(), joined(hand->getPlayerDeck(), &Poker::getNumber), hand->getResult());
    // For example, "101/0/40/0/some/none" is level 101, mode 0, morale 40, no rewards yet, a user
    // object and no army.
    if (const LevelCombatData* run = LevelCombatData::getInstance())
        note("run", idOf(run->getLevel()), run->getMode(), run->getMorale(), run->getRewardObtainArray(),
             run->getUserObject(), run->getTroopArmy());
    if (const Account* account = AccountCache::getInstance()->getCurrentAccount())
        note("account", account->getServerId(), account->getUsername(), account->getPassword(),
             account->getFacebookId());
    note("outerId", Profile::getInstance()->getOuterId());
    note("shutdownIn", server_shutdown::getTimeRemain());
    note("pendingServer", idOf(ServerInfoCache::getInstance()->getPendingServerInfo()));
}

// Reads the given records without checks, as a reset always sets them. Only the leader may be
// absent.
void noteGivenRecords(Notes& note, const Given& g) {
    Alliance& alliance = *g.alliance;
    note("other", g.other->getID(), g.other->getNickName(), g.other->getPower());
    note("helps", g.allyOrder->getHelpCount());
    note("allianceName", alliance.getName());
    note("description", alliance.getDescription());
    note("alliancePortrait", alliance.getPortraitId());
    note("recruiting", alliance.getRecruitType(), alliance.getRecruitRequirement());
    if (const Player* leader = alliance.getLeader()) note("leader", leader->getID());
    note("chancellors", joined(alliance.getChancellorArray(), &Player::getID));
    note("applicants", alliance.getApplicationArray());
    note("rallies", alliance.getRallyArray());
    note("gifts", alliance.getGiftArray());
    note("giftLevel", alliance.getGiftLevel());
    note("giftExp", alliance.getGiftExp());
    note("gift", g.gift->getIsClaimed(), g.gift->getTimeRemain());
    note("mailText", g.mail->getRawContent());
    note("mailRead", g.mail->getIsRead());
    note("clears", g.level->getClearTimes());
    note("map", g.map->getDataRowMin(), g.map->getDataColumnMin(), g.map->getPendingTroopMarchArray());
    note("slot", g.slot->getIsUnlocked());
    note("wonder", g.wonder->getOrderCount(), g.wonder->getIsTaxAvailabe());
    note("holder", Player::nicknameOf(g.title->getPlayer()));
}

} // namespace

const Given& given() {
    return s_given;
}

// The search paths must be set before the loop, because the tables read their files through them.
void loadTables() {
    files::setSearchPaths({sandbox::dataFolder(), "en"});
    for (YkCanLoad* table : startupTables()) table->load();
}

// Rebuilds everything a message can touch, so that rows do not depend on one another. The order
// counts: the player comes before the given records, and these come before the run, which takes
// its level from them.
void resetModel() {
    Object::endFrame();
    Profile* profile = Profile::getInstance();
    profile->setLanguage(Language::English);
    // The profile's strings differ from one another, so a request that sends one in place of
    // another can be told.
    profile->setLoginType(LoginType::Own);
    profile->setDeviceUserId("device");
    profile->setInviteeServerId("2");
    profile->setInviteeUserId("99");
    profile->setOuterId("outer");
    profile->setOuterAccessToken("token");
    profile->setPayTokenQQ("pay");
    profile->setPfQQ("pf");
    profile->setPfKey("key");
    profile->setFacebookId("fb-new");

    s_given.server = ServerInfoCache::getInstance()->getServerInfo(1);
    // The pending server is 2 while the account below is entered for server 1, so a login that
    // moves the account is visible.
    ServerInfoCache::getInstance()->setPendingServerInfo(ServerInfoCache::getInstance()->getServerInfo(2));
    s_given.self = decoded<Player>({loginRecord()});
    // Two unsold offers; the purchase rows reach them by position, 10 at 0 and 11 at 1.
    s_given.self->decodeGemShopItemData(fields({2, offer(10, false), offer(11, false)}).buffer());
    s_given.self->decodeShopItemPurchaseStatus(fields({1100, 1}).buffer());
    s_given.self->addBookmark(makeRef<WorldMapBookmark>("Home", 3, 4));
    Player::reset(s_given.self);
    AccountCache::getInstance()->unload();
    AccountCache::getInstance()->updateAccount(s_given.server);
    makeGivenRecords();

    Blackjack::reset(decoded<Blackjack>({game(61)}));
    // The run is decoded in full before it becomes the current one. Its morale of 30 is what the
    // report row sends.
    const auto current = makeRef<LevelCombatData>(s_given.level->getLevel(), CombatMode::Campaign);
    current->decode(run(30).buffer());
    LevelCombatData::reset(current);
}

// Leaves s_given as it is, so snapshot() still works afterwards and notes the given records.
void signOut() {
    Player::reset(nullptr);
    AccountCache::getInstance()->unload();
    Blackjack::reset(nullptr);
    LevelCombatData::reset(nullptr);
}

// Without a player, the counters, lists and hero are skipped. The move is needed because a
// returned member would otherwise be copied.
Snapshot snapshot() {
    Notes note;
    if (Player* player = Player::getInstance()) {
        noteCounters(note, *player);
        noteLists(note, *player);
        if (const Hero* hero = player->getCurrentHero()) noteHero(note, *hero);
    }
    noteSingletons(note);
    noteGivenRecords(note, s_given);
    return std::move(note.values);
}

// Lists new, changed and removed names. If gold was 500 and is 8 now, and gear 2 is no longer
// there, the text holds "gold=8" and "gear2=gone". A value set to what it was before does not
// appear, so a row needs numbers that differ from the starting state.
std::string changesSince(const Snapshot& before) {
    Snapshot after = snapshot();
    // emplace leaves existing names alone, so only names no longer in the new snapshot get "gone".
    for (const auto& entry : before) after.emplace(entry.first, "gone");

    std::string text;
    for (const auto& [name, value] : after) {
        const auto old = before.find(name);
        if (old == before.end() || old->second != value) text += (text.empty() ? "" : " ") + name + '=' + value;
    }
    return text;
}

} // namespace sample
