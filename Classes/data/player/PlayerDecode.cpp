// Everything that the server sends about a player: the login record, partial updates, and summaries of others.

#include "data/Arithmetic.h"
#include "data/Decoding.h"
#include "data/campaign/CampaignData.h"
#include "data/city/Building.h"
#include "data/city/Research.h"
#include "data/hero/Hero.h"
#include "data/items/GearCraft.h"
#include "data/items/GearData.h"
#include "data/items/GemShopItemData.h"
#include "data/items/Item.h"
#include "data/orders/PendingOrder.h"
#include "data/player/Player.h"
#include "data/player/Reward.h"
#include "data/player/ServerShutdown.h"
#include "data/progress/Quest.h"
#include "data/social/Chat.h"
#include "data/troops/TroopData.h"
#include "data/worldmap/WonderParam.h"
#include "data/worldmap/WorldMapCoord.h"
#include "yk/network/YkSocketBuffer.h"
#include "yk/util/Utils.h"

namespace {

/// A list that goes bad leaves the old one in place.
template <class Record>
void replaceList(std::vector<Ref<Record>>& held, YkSocketBuffer* buffer) {
    // The whole list is read into a temporary before held is touched, so the bytes are consumed
    // even when nothing gets stored.
    buffer->storeIfGood(held, readRecords<Record>(buffer));
}

/// An amount that was true when the message arrived, which may have waited since for the main thread.
void readStock(auto& stock, YkSocketBuffer* buffer) {
    // Reading comes before the isBad check because only the read itself can show that the message
    // ended early. The amount is then stamped with the arrival time, not the time of decoding, so
    // a wait in the queue still counts as elapsed time.
    const int64_t amount = buffer->readLongLong();
    // The server's amount is whole: nothing that the client's counting left over stays with it.
    if (!buffer->isBad()) stock = {amount, buffer->getArrivalTime(), {}};
}

/// An amount, and how long before the message arrived its recovery began.
void readRecovering(auto& counter, YkSocketBuffer* buffer) {
    const int amount = buffer->readInt();
    const int64_t elapsed = buffer->readLongLong();
    // With an arrival time of 10000 and 3000 elapsed, the recovery start becomes 7000. The helpers
    // saturate because elapsed comes from the message: plainly negating the smallest int64_t would
    // overflow.
    if (!buffer->isBad()) counter = {amount, saturatedSum(buffer->getArrivalTime(), -saturated(elapsed))};
}

/// Two fields that are stored together or not at all.
template <class First, class Second>
void readPair(First& first, Second& second, YkSocketBuffer* buffer) {
    // The first value waits in a local until the second has been read; writing it straight to
    // first would leave a mismatched pair if the message ended between the two.
    First received{};
    buffer->readInto(received);
    buffer->readInto(second);
    buffer->storeIfGood(first, received);
}

/// An account reads "<prefix>#<user name>".
std::string userNameOf(const std::string& account) {
    // Only the first '#' separates: "ab#jo#e" gives "jo#e". An account without one gives an empty
    // name, and so does "ab#".
    const size_t separator = account.find('#');
    return separator == std::string::npos ? "" : account.substr(separator + 1);
}

} // namespace

// ---- The login record ----

void Player::decode(YkSocketBuffer* buffer) {
    // The record has no markers between its parts, so these calls must keep the order in which the
    // server writes them. Each part starts where the previous one stopped, and one field too many
    // or too few would shift everything after it.
    decodeAccount(buffer);
    decodeEconomy(buffer);
    decodeGearData(buffer);
    decodeGearCraftData(buffer);
    decodeBadges(buffer);
    m_hero = readOptionalRecord<Hero>(buffer);
    // Skill data is expected in the message only when a hero came before it; without a hero the
    // social part follows directly.
    if (m_hero) m_hero->decodeSkillData(buffer);
    decodeSocial(buffer);
    // This value sits in the middle of the record but is held back until the end, since it changes
    // state outside the player.
    const int64_t untilShutdown = buffer->readLongLong();
    decodeTallies(buffer);
    decodeInventory(buffer);
    decodeBuildingData(buffer);
    decodePendingOrder(buffer);
    decodeEffectData(buffer);
    decodeResearchData(buffer);
    decodeTroopData(buffer);
    decodeQuestStatus(buffer);
    decodeEventStatus(buffer);
    decodeCampaignData(buffer);

    if (!buffer->isBad()) server_shutdown::setTimeRemain(untilShutdown);
}

void Player::decodeAccount(YkSocketBuffer* buffer) {
    // Here and in most parts of the login record, fields are assigned as they are read, with no
    // check in between. A caller that needs the old values kept on a bad message can go through
    // decodeWhole.
    m_id = buffer->readLongLong();
    m_userName = userNameOf(buffer->readString());
    m_nickName = buffer->readString();
    m_password = buffer->readString();
    m_country = buffer->readString();
    m_positionRow = buffer->readInt();
    m_positionColumn = buffer->readInt();
}

void Player::decodeEconomy(YkSocketBuffer* buffer) {
    // The order of this list is the order on the wire, not just a convenient way to visit the
    // stocks.
    for (const int status : {Status::Food, Status::Silver, Status::Ore, Status::Militia})
        readStock(stock(status), buffer);
    m_farmers = buffer->readInt();
    m_merchants = buffer->readInt();
    m_miners = buffer->readInt();
    m_officers = buffer->readInt();
    readRecovering(m_energy, buffer);
    readRecovering(m_stamina, buffer);
    m_gold = buffer->readInt();
    m_goldDust = buffer->readLongLong();
    m_goldCharged = buffer->readInt();
    m_troopSize = buffer->readInt();
    m_troopSizeUpgradeChance = buffer->readInt();
    // The message carries a remaining duration, which timeAfter turns into a point in time, so the
    // field needs no counting down.
    m_healCoolTime = timeAfter(buffer->readLongLong());
    m_gearEssence = buffer->readInt();
    m_runeEssence = buffer->readInt();
}

void Player::decodeBadges(YkSocketBuffer* buffer) {
    m_unreadMailCount = buffer->readInt();
    m_allianceAffairCount = buffer->readInt();
    m_allianceHelpCount = buffer->readInt();
    m_isGemShopQueried = buffer->readFlag();
    m_armyCount = buffer->readInt();
    m_hasEnemyArmy = buffer->readFlag();
    m_attackLairArmyCount = buffer->readInt();
}

void Player::decodeSocial(YkSocketBuffer* buffer) {
    buffer->readList([&] { m_blockedIds.push_back(buffer->readLongLong()); });
    m_allianceId = buffer->readLongLong();
    m_lastAllianceChat = readOptionalRecord<Chat>(buffer);
    m_lastKingdomChat = readOptionalRecord<Chat>(buffer);
}

void Player::decodeTallies(YkSocketBuffer* buffer) {
    m_dailyRewardAvailable = buffer->readInt();
    m_successiveLoginTimes = buffer->readInt();
    m_nicknameChangeTimes = buffer->readInt();
    m_portraitChangeTimes = buffer->readInt();
    m_wonderTitle = WonderParam::getInstance()->getTitle(buffer->readInt());
    // The chips arrive with the elapsed time first and the amount second, the reverse of energy
    // and stamina, so readRecovering cannot be used here.
    m_casinoChips.since = timeBefore(buffer->readLongLong());
    m_casinoChips.amount = buffer->readInt();
    m_facebookId = buffer->readString();
    m_emailBindTimes = buffer->readInt();
    m_shareRewardClaimed = buffer->readInt();
    m_prisonerCount = buffer->readInt();
    m_honor = buffer->readInt();
}

// ---- Single updates ----

int Player::decodeStatus(YkSocketBuffer* buffer) {
    // The code decides how many values follow and of which type, so a case must read exactly what
    // the server sends for it. A value that fails to arrive leaves its field as it was.
    const int code = buffer->readInt();
    switch (code) {
    case Status::Gold: buffer->readInto(m_gold); break;
    case Status::Food:
    case Status::Silver:
    case Status::Ore:
    // The code doubles as the key of the stock, so these four share one branch and the same
    // stamping as at login.
    case Status::Militia: readStock(stock(code), buffer); break;
    case Status::Energy: readRecovering(m_energy, buffer); break;
    case Status::TroopSize: readPair(m_troopSize, m_troopSizeUpgradeChance, buffer); break;
    case Status::GearEssence: buffer->readInto(m_gearEssence); break;
    case Status::RuneEssence: buffer->readInto(m_runeEssence); break;
    case Status::Prestige:
        // This must run before m_prestige changes: in the other order, time that has already
        // passed would be counted at the new rate.
        refreshResources(); // a new prestige level may raise the production from now on
        buffer->readInto(m_prestige);
        break;
    case Status::Stamina: readRecovering(m_stamina, buffer); break;
    case Status::Honor: buffer->readInto(m_honor); break;
    case Status::GoldDust: buffer->readInto(m_goldDust); break;
    case Status::GlobalEventProgress: buffer->readInto(m_globalEventProgress); break;
    case Status::ShareRewardClaim: buffer->readInto(m_shareRewardClaimed); break;
    case Status::AllianceLoyalty: buffer->readInto(m_allianceLoyalty); break;
    case Status::UnreadMailCount: buffer->readInto(m_unreadMailCount); break;
    case Status::AllianceAffairCount: buffer->readInto(m_allianceAffairCount); break;
    case Status::AllianceHelpCount: buffer->readInto(m_allianceHelpCount); break;
    case Status::AllianceId: buffer->readInto(m_allianceId); break;
    case Status::ArmyCount: readPair(m_armyCount, m_hasEnemyArmy, buffer); break;
    case Status::LairArmyCount: buffer->readInto(m_attackLairArmyCount); break;
    default: break; // Any other code comes without a value.
    }
    // The caller gets the code back whether or not a value was stored, so it is no proof that the
    // field changed.
    return code;
}

void Player::decodeItemStatus(YkSocketBuffer* buffer) {
    const int itemId = buffer->readInt();
    const int amount = buffer->readInt();
    // Both numbers are read before either is used, so a message cut off after the id changes no
    // count.
    if (!buffer->isBad()) setItemCount(itemId, amount);
}

void Player::decodeShopItemPurchaseStatus(YkSocketBuffer* buffer) {
    const int shopItemId = buffer->readInt();
    const int count = buffer->readInt();
    if (buffer->isBad()) return;

    // The entry may still be empty the first time an item is seen. As purchase is a reference,
    // creating the record below puts it into m_purchases itself. The bad-buffer check comes first
    // so that a broken message adds no entry.
    Ref<PurchaseData>& purchase = m_purchases[shopItemId];
    if (!purchase) purchase = makeRef<PurchaseData>();
    purchase->setPurchasePerDay(count);
}

GearCraftData* Player::decodeGearCraftStatus(YkSocketBuffer* buffer) {
    const auto received = readRecord<GearCraftData>(buffer);
    // Null tells the caller that no usable record came, and m_gearCrafts is then unchanged.
    if (!received || !received->getGearCraft()) return nullptr;

    GearCraftData* held = getGearCraftDataById(received->getGearCraft()->getId());
    if (!held) return m_gearCrafts.emplace_back(received);
    // Only the amount is copied into the record already held, so pointers to it stay valid. The
    // result belongs to m_gearCrafts in both cases; the caller merely borrows it.
    held->setAmount(received->getAmount());
    return held;
}

void Player::decodeQuestStatus(YkSocketBuffer* buffer) {
    const auto mainQuest = readOptionalRecord<QuestData>(buffer);
    buffer->readInto(m_questCompleteCount);
    // A good message without a main quest clears the one held. The store waits for the count, so a
    // message that breaks off there keeps the old quest.
    buffer->storeIfGood(m_mainQuest, mainQuest);
}

void Player::decodeEventStatus(YkSocketBuffer* buffer) {
    readPair(m_eventRewardAvailableCount, m_hasNewEvent, buffer);
}

// ---- Lists ----

void Player::decodeWhole(YkSocketBuffer* buffer, const std::function<void(Player&)>& read) {
    const size_t start = buffer->getReadPosition();
    // The first pass is a rehearsal on a throwaway player. If it goes bad, this player has not
    // been touched and the buffer is not rewound. Otherwise the same bytes are read again for
    // real: a record from 12 to 80 is rewound to 12 and read to 80 once more. As read runs twice,
    // it must not depend on what the player already holds, and any effect outside the player
    // happens twice.
    read(*makeRef<Player>());
    if (buffer->isBad()) return;
    buffer->rewindTo(start);
    read(*this);
}

void Player::decodeInventory(YkSocketBuffer* buffer) {
    std::vector<std::pair<int, int>> amounts;
    buffer->readList([&] {
        // The id needs a statement of its own: C++ leaves the evaluation order of function
        // arguments open, so two reads inside emplace_back could swap id and amount.
        const int itemId = buffer->readInt();
        amounts.emplace_back(itemId, buffer->readInt());
    });
    if (buffer->isBad()) return;
    // This updates rather than replaces: items missing from the list keep their count. Nothing is
    // applied until the full list has been read.
    for (const auto& [itemId, amount] : amounts) setItemCount(itemId, amount);
}

void Player::decodeTroopData(YkSocketBuffer* buffer) {
    const auto received = readRecords<TroopData>(buffer);
    if (buffer->isBad()) return;
    // Troops are merged one by one into those already held, unlike the lists that are swapped as a
    // whole; a troop the message leaves out is not visited here.
    for (TroopData* troop : received) mergeTroopData(troop);
}

void Player::decodeGearData(YkSocketBuffer* buffer) {
    replaceList(m_gear, buffer);
    // The new list comes in the server's order, so every replacement has to be followed by a sort.
    if (!buffer->isBad()) sortGearData();
}

void Player::decodeGearCraftData(YkSocketBuffer* buffer) {
    // This swaps in new records, so a pointer obtained earlier from decodeGearCraftStatus must not
    // be kept across this call.
    replaceList(m_gearCrafts, buffer);
}

void Player::decodeBuildingData(YkSocketBuffer* buffer) {
    replaceList(m_buildings, buffer);
}

void Player::decodeResearchData(YkSocketBuffer* buffer) {
    replaceList(m_researches, buffer);
}

void Player::decodePendingOrder(YkSocketBuffer* buffer) {
    std::vector<Ref<PendingOrder>> received;
    // Orders are built by their own factory function, so replaceList does not fit, but the rule is
    // the same: the old orders stay unless the whole list is good.
    buffer->readList([&] { received.push_back(PendingOrder::createFromBuffer(buffer)); });
    buffer->storeIfGood(m_orders, std::move(received));
}

void Player::decodeEffectData(YkSocketBuffer* buffer) {
    replaceList(m_timedEffects, buffer);
}

void Player::decodeBookmark(YkSocketBuffer* buffer) {
    replaceList(m_bookmarks, buffer);
}

void Player::decodeGemShopItemData(YkSocketBuffer* buffer) {
    replaceList(m_gemShopItems, buffer);
}

void Player::decodeCampaignData(YkSocketBuffer* buffer) {
    replaceList(m_campaigns, buffer);
}

// ---- Summaries of other players ----

void Player::decodeIdentity(YkSocketBuffer* buffer) {
    m_id = buffer->readLongLong();
    // In summaries the title id comes right after the player id, and no account or password is
    // sent, so decodeAccount cannot be shared.
    m_wonderTitle = WonderParam::getInstance()->getTitle(buffer->readInt());
    m_nickName = buffer->readString();
    m_country = buffer->readString();
    m_goldCharged = buffer->readInt();
    m_positionRow = buffer->readInt();
    m_positionColumn = buffer->readInt();
}

void Player::decodeBasic(YkSocketBuffer* buffer) {
    decodeIdentity(buffer);
    // This hero is a stub with only portrait, level and captivity filled in; its other fields keep
    // their initial values. Any hero held before is dropped.
    m_hero = makeRef<Hero>();
    m_hero->setPortratitID(buffer->readInt());
    m_hero->setLevel(buffer->readInt());
    m_hero->setIsCaptured(buffer->readFlag());
}

void Player::decodeContact(YkSocketBuffer* buffer) {
    decodeBasic(buffer);
    m_allianceName = buffer->readString();
    m_power = buffer->readLongLong();
}

void Player::decodeAllianceMember(YkSocketBuffer* buffer) {
    decodeBasic(buffer);
    // This extends decodeBasic rather than decodeContact because no alliance name is sent and two
    // other values come before the power.
    m_allianceLoyaltyTotal = buffer->readLongLong();
    // Kept as the elapsed span received, not converted to a point in time like the other
    // durations.
    m_lastLoginTimeElapsed = buffer->readLongLong();
    m_power = buffer->readLongLong();
}

void Player::decodeMap(YkSocketBuffer* buffer) {
    decodeContact(buffer);
    // A negative remainder counts as zero, so -5 gives the same result as 0. The explicit int64_t
    // is needed because std::max cannot deduce one type from an int and a wider integer.
    m_attackTime = timeAfter(std::max<int64_t>(0, buffer->readLongLong()));
}

void Player::decodePrisoner(YkSocketBuffer* buffer) {
    decodeIdentity(buffer);
    m_allianceName = buffer->readString();
    // A prisoner comes with a full hero record in place of the three stub fields, which is why
    // this starts from decodeIdentity and not decodeBasic.
    m_hero = readRecord<Hero>(buffer);
}

void Player::decodeRandomEvent(YkSocketBuffer* buffer) {
    // Progress comes ahead of the player's summary here, whereas decodeGlobalEvent finds it after;
    // the two cannot share one reader.
    m_randomEventProgress = buffer->readLongLong();
    decodeBasic(buffer);
    m_randomEventRewards = Reward::createListFromBuffer(buffer);
}

void Player::decodeGlobalEvent(YkSocketBuffer* buffer) {
    decodeBasic(buffer);
    m_globalEventProgress = buffer->readLongLong();
}
