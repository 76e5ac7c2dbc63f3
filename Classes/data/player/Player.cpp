/*
 * Keeps the signed-in player in one global reference and manages the lists that each `Player`
 * holds. Lookups mostly scan a list and answer null or 0 when nothing fits. The lists own their
 * records while getters hand out plain pointers, so a pointer may dangle once its record is
 * removed. Troops and inventory also have a map by id with plain pointers to the same records, so
 * list and map must change together. Which gear is worn is not stored separately: `equippedGear`
 * derives it from the gear list whenever it is needed.
 */
#include "data/player/Player.h"

#include "data/campaign/CampaignCache.h"
#include "data/campaign/CampaignData.h"
#include "data/city/Building.h"
#include "data/city/Research.h"
#include "data/hero/Hero.h"
#include "data/items/Gear.h"
#include "data/items/GearCraft.h"
#include "data/items/GearData.h"
#include "data/items/GemShopItemData.h"
#include "data/items/Item.h"
#include "data/orders/CityOrders.h"
#include "data/progress/Quest.h"
#include "data/social/Chat.h"
#include "data/troops/TroopData.h"
#include "data/worldmap/WonderParam.h"
#include "data/worldmap/WorldMapCoord.h"
#include "engine/core/Text.h"
#include "yk/util/Utils.h"

namespace {

// Holds a reference, while `getInstance` returns a plain pointer. `reset` may therefore destroy
// the previous player, and a pointer obtained earlier must not be used after it.
Ref<Player> s_currentPlayer;

/// The first record whose definition is known and has that id.
template <class Record>
Record* findByDefinition(const std::vector<Ref<Record>>& records, auto definitionOf, auto id) {
    // `definitionOf` is a pointer to a getter of the record, which lets one search serve
    // buildings, researches, gear crafts and campaigns. Records with a null definition are passed
    // over.
    return Utils::findFirst(records, [&](const Record* record) {
        const auto* definition = (record->*definitionOf)();
        return definition && definition->getId() == id;
    });
}

// The result is a list of its own that shares the records: adding to or removing from the source
// does not affect it, but a change to a record shows in both.
template <class Record>
std::vector<Ref<Record>> filtered(const std::vector<Ref<Record>>& records, auto&& accepts) {
    std::vector<Ref<Record>> accepted;
    std::ranges::copy_if(records, std::back_inserter(accepted), accepts);
    return accepted;
}

// Compares addresses only and never looks into `record`. Callers pass the result of a lookup
// directly; if that is null, nothing is removed as long as the list holds no null.
template <class Record>
void removeRecord(std::vector<Ref<Record>>& records, const Record* record) {
    std::erase_if(records, [=](const Record* held) { return held == record; });
}

/// `definition` is a gear or a gear craft, or null.
bool isOfType(const auto* definition, GearType type) {
    // `GearType::All` accepts every known definition, but null is refused even then.
    return definition && (type == GearType::All || definition->getType() == type);
}

} // namespace

Player* Player::getInstance() {
    return s_currentPlayer;
}

void Player::reset(Player* player) {
    s_currentPlayer = player;
}

// ---- Identity ----

std::string Player::getFullNickname() const {
    if (!m_wonderTitle) return m_nickName;
    return strFormat("%s[%s]", m_nickName.c_str(), m_wonderTitle->getName().c_str());
}

Hero* Player::getCurrentHero() const {
    return m_hero;
}

void Player::setCurrentHero(Hero* hero) {
    m_hero = hero;
}

WonderTitle* Player::getWonderTitle() const {
    return m_wonderTitle;
}

void Player::setWonderTitle(WonderTitle* title) {
    m_wonderTitle = title;
}

// ---- Buildings, research and timed orders ----

BuildingData* Player::getBuildingData(BuildingId id) const {
    return findByDefinition(m_buildings, &BuildingData::getBuilding, id);
}

int Player::getBuildingLevel(BuildingId id) const {
    const BuildingData* building = getBuildingData(id);
    return building ? building->getLevel() : 0;
}

void Player::addBuildingData(BuildingData* building) {
    m_buildings.emplace_back(building);
}

ResearchData* Player::getResearchData(int researchId) const {
    return findByDefinition(m_researches, &ResearchData::getResearch, researchId);
}

void Player::addResearchData(ResearchData* research) {
    m_researches.emplace_back(research);
}

PendingOrder* Player::getPendingOrderById(int orderId) const {
    return Utils::getById(m_orders, orderId);
}

// The first match in list order; there may be more, which `getPendingOrderCount` tells.
PendingOrder* Player::getPendingOrderByType(OrderType type) const {
    return Utils::findFirst(m_orders, [=](const PendingOrder* order) { return order->getType() == type; });
}

PendingOrder* Player::getPendingOrder(OrderType type, BuildingId id) const {
    if (type != OrderType::Building) return nullptr;
    return Utils::findFirst(m_orders, [=](const PendingOrder* order) {
        // The list mixes kinds of order, and only this kind has a building to compare. The cast
        // gives null for the others, and the next test skips an upgrade without a building.
        const auto* upgrade = dynamic_cast<const PendingOrderBuilding*>(order);
        return upgrade && upgrade->getBuilding() && upgrade->getBuilding()->getId() == id;
    });
}

int Player::getPendingOrderCount(OrderType type) const {
    return static_cast<int>(std::ranges::count(m_orders, type, &PendingOrder::getType));
}

void Player::addPendingOrder(PendingOrder* order) {
    if (order) m_orders.emplace_back(order);
}

void Player::removePendingOrder(int orderId) {
    removeRecord(m_orders, getPendingOrderById(orderId));
}

// ---- Troops and bookmarks ----

TroopData* Player::getTroopData(int troopId) const {
    const auto found = m_troopsById.find(troopId);
    return found == m_troopsById.end() ? nullptr : found->second;
}

TroopData* Player::mergeTroopData(TroopData* received) {
    if (!received || !received->getTroop()) return nullptr;
    // For a troop that is already held, `emplace` changes nothing and `entry` leads to the older
    // record. Pointers handed out before thus stay valid and see the new counts.
    const auto [entry, isNew] = m_troopsById.emplace(received->getTroop()->getId(), received);
    // The map holds only a plain pointer, so the list must take the reference that keeps a new
    // record alive.
    if (isNew) m_troops.emplace_back(received);

    TroopData* held = entry->second;
    // The counts are replaced, not added: 100 held and 80 received leave 80. For a new troop
    // `held` is `received` itself, and these calls change nothing.
    held->setAmount(received->getAmount());
    held->setWounded(received->getWounded());
    held->setDispatch(received->getDispatch());
    return held;
}

WorldMapBookmark* Player::getBookmark(int row, int column) const {
    return Utils::findFirst(m_bookmarks, [=](const WorldMapBookmark* bookmark) {
        return bookmark->getRow() == row && bookmark->getColumn() == column;
    });
}

void Player::addBookmark(WorldMapBookmark* bookmark) {
    m_bookmarks.emplace_back(bookmark);
}

void Player::removeBookmark(int row, int column) {
    removeRecord(m_bookmarks, getBookmark(row, column));
}

// ---- Items ----

int Player::getItemCount(int itemId) const {
    const auto found = m_inventoryById.find(itemId);
    return found == m_inventoryById.end() ? 0 : found->second->getAmount();
}

// Sets the count rather than adding to it. An entry that drops to 0 stays in the list and keeps
// its place.
void Player::setItemCount(int itemId, int amount) {
    if (const auto held = m_inventoryById.find(itemId); held != m_inventoryById.end()) {
        held->second->setAmount(amount);
    } else if (Item* item = ItemCache::getInstance()->getItem(itemId)) {
        // The list takes the reference and the map a plain pointer to the same record. An id
        // without an item gets no entry at all, because `getItemDataArray` uses the item of an
        // entry without a null check.
        m_inventoryById[itemId] = m_inventory.emplace_back(makeRef<ItemData>(item, amount));
    }
}

std::vector<Ref<ItemData>> Player::getItemDataArray(ItemCategory category) const {
    return filtered(m_inventory, [=](const ItemData* entry) {
        return entry->getAmount() > 0 && entry->getItem()->getCategory() == category;
    });
}

int Player::getItemPurchaseCount(int shopItemId) const {
    const auto found = m_purchases.find(shopItemId);
    return found == m_purchases.end() ? 0 : found->second->getPurchasePerDay();
}

GemShopItemData* Player::getGemShopItemData(int id) const {
    return Utils::getById(m_gemShopItems, id);
}

// ---- Gear ----

GearData* Player::getGearDataById(int gearDataId) const {
    return Utils::getById(m_gear, gearDataId);
}

std::vector<Ref<GearData>> Player::getGearArrayByType(GearType type, const std::vector<Ref<GearData>>& excluded) const {
    return filtered(m_gear, [&](const GearData* piece) {
        // Excluded pieces are matched by id, not by address, so another record of the same piece
        // is excluded as well.
        return isOfType(piece->getGear(), type) && !Utils::getById(excluded, piece->getId());
    });
}

/// Indexed by gear type; null where nothing is worn.
std::array<GearData*, Player::kGearSlots> Player::equippedGear() const {
    std::array<GearData*, kGearSlots> slots{};
    for (GearData* piece : m_gear) {
        // Without a gear definition there is no type, and so no slot to put the piece in.
        if (!piece->getIsUsed() || !piece->getGear()) continue;
        const auto slot = static_cast<size_t>(piece->getGear()->getType());
        // A negative type has become a huge index by now, so this one comparison guards both ends
        // of the array. If two worn pieces share a type, the earlier one in the list keeps the
        // slot.
        if (slot < kGearSlots && !slots[slot]) slots[slot] = piece;
    }
    return slots;
}

std::vector<Ref<GearData>> Player::getUsedGearDataArray() const {
    std::vector<Ref<GearData>> slots;
    // An empty slot gets a fresh record that is not in the gear list. This keeps the result at six
    // entries, with the gear type as the index.
    for (GearData* piece : equippedGear()) slots.push_back(piece ? Ref(piece) : makeRef<GearData>());
    return slots;
}

void Player::addGearData(GearData* gear) {
    m_gear.emplace_back(gear);
}

void Player::removeGearData(int gearDataId) {
    removeRecord(m_gear, getGearDataById(gearDataId));
}

void Player::sortGearData() {
    // `front` marks the end of the part already sorted. With the list A, B, C, D, where D is worn
    // in slot 0 and B in slot 1, the first round gives D, A, B, C and the second D, B, A, C.
    // Pieces that are not moved keep their order among themselves.
    auto front = m_gear.begin();
    for (const GearData* piece : equippedGear()) {
        if (!piece) continue;
        // The search finds the piece because it came from this list and, having only one slot, has
        // not been moved yet.
        const auto place = std::find(front, m_gear.end(), piece);
        // Brings the piece to `front`, shifts those before it back by one, and returns the
        // position right after it.
        front = std::rotate(front, place, place + 1);
    }
}

GearCraftData* Player::getGearCraftDataById(int gearCraftId) const {
    return findByDefinition(m_gearCrafts, &GearCraftData::getGearCraft, gearCraftId);
}

std::vector<Ref<GearCraftData>> Player::getGearCraftArrayByType(GearType type) const {
    return filtered(m_gearCrafts, [=](const GearCraftData* craft) { return isOfType(craft->getGearCraft(), type); });
}

// ---- Chat ----

Chat* Player::getLastAllianceChat() const {
    return m_lastAllianceChat;
}

void Player::setLastAllianceChat(Chat* chat) {
    m_lastAllianceChat = chat;
}

Chat* Player::getLastKingdomChat() const {
    return m_lastKingdomChat;
}

void Player::setLastKingdomChat(Chat* chat) {
    m_lastKingdomChat = chat;
}

bool Player::isPlayerIdBlocked(int64_t playerId) const {
    return std::ranges::find(m_blockedIds, playerId) != m_blockedIds.end();
}

void Player::addBlock(int64_t playerId) {
    // Refusing a duplicate matters because `deleteBlock` erases only one entry per call.
    if (!isPlayerIdBlocked(playerId)) m_blockedIds.push_back(playerId);
}

void Player::deleteBlock(int64_t playerId) {
    // An id that is not blocked is ignored; erasing at the end position would be undefined
    // behaviour.
    if (const auto found = std::ranges::find(m_blockedIds, playerId); found != m_blockedIds.end())
        m_blockedIds.erase(found);
}

// ---- Quests and campaigns ----

QuestData* Player::getMainQuestData() const {
    return m_mainQuest;
}

void Player::setMainQuestData(QuestData* quest) {
    m_mainQuest = quest;
}

CampaignData* Player::getCampaignData(int campaignId) const {
    return findByDefinition(m_campaigns, &CampaignData::getCampaign, campaignId);
}

CampaignData* Player::getLastUnlockedCampaignData() {
    // Being static, it reads the signed-in player's list whichever instance it is called through.
    if (!s_currentPlayer) return nullptr;
    // Overwritten by each match, so the result is the last one in list order; ids are not
    // compared. An unlocked campaign without a definition does not count.
    CampaignData* last = nullptr;
    for (CampaignData* campaign : s_currentPlayer->m_campaigns)
        if (campaign->getIsUnlocked() && campaign->getCampaign()) last = campaign;
    return last;
}
