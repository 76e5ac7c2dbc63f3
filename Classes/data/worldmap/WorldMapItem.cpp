/*
 * Builds the cells of the world map from a reply and works out the picture and texts of each. A
 * cell arrives as a type code followed by the fields of its class: createFromBuffer picks the
 * class, then the virtual decode reads row, column and level through the base and goes on with its
 * own fields. The buffer is read in sequence, so an override must call the base first and take
 * exactly its own fields, or whatever follows is misread. Pictures and names are not stored but
 * derived on demand from the decoded state.
 */
#include "data/worldmap/WorldMapItem.h"

#include "data/Arithmetic.h"
#include "data/Decoding.h"
#include "data/text/Phrases.h"
#include "data/text/StringResCache.h"

#include <algorithm>

namespace {

// The last level with the small picture: a city of level 9 gets map_item_city_0.png, one of level
// 10 gets map_item_city_1.png.
constexpr int kSmallCityLevelMax = 9;

struct SiteLook {
    int status;
    const char* imageName;
    const char* nameKey;
};

constexpr SiteLook kSiteLooks[] = {
    {Status::Food, "map_item_farm_0.png", "map_item_farm"},
    {Status::Silver, "map_item_market_0.png", "map_item_silver_mine"},
    {Status::Ore, "map_item_mine_0.png", "map_item_ore_mine"},
    {Status::GoldDust, "map_item_gold_mine_0.png", "map_item_gold_mine"},
};

// Null for a status that has no row in the table; the callers then return empty texts.
const SiteLook* findSiteLook(int status) {
    const auto found = std::ranges::find(kSiteLooks, status, &SiteLook::status);
    return found == std::end(kSiteLooks) ? nullptr : found;
}

Ref<WorldMapItem> createByType(MapItemType type) {
    switch (type) {
    case MapItemType::City: return makeRef<WorldMapItemCity>();
    case MapItemType::Resource: return makeRef<WorldMapItemResource>();
    case MapItemType::Lair: return makeRef<WorldMapItemLair>();
    case MapItemType::Camp: return makeRef<WorldMapItemCamp>();
    case MapItemType::Wonder: return makeRef<WorldMapItemWonder>();
    default: return makeRef<WorldMapItem>();
    }
}

// For the signed-in player's own city the end time from the map is ignored: without a running
// effect of that type the answer is false, even if that time still lies ahead.
bool isProtected(const Player* owner, int64_t endTimeOnMap, EffectType ownEffect) {
    if (!Player::isSignedIn(owner)) return timeUntil(endTimeOnMap) > 0;
    const EffectData* effect = Player::getInstance()->getEffectDataByType(ownEffect);
    return effect && effect->getTimeRemain() > 0;
}

} // namespace

Ref<WorldMapItem> WorldMapItem::createFromBuffer(YkSocketBuffer* buffer) {
    Ref<WorldMapItem> item = createByType(static_cast<MapItemType>(buffer->readInt()));
    item->decode(buffer);
    return item;
}

void WorldMapItem::decode(YkSocketBuffer* buffer) {
    buffer->readInto(m_row);
    buffer->readInto(m_column);
    buffer->readInto(m_level);
}

std::string WorldMapItem::getDisplayName() const {
    return tr("vacant_land");
}

void WorldMapItemCity::decode(YkSocketBuffer* buffer) {
    WorldMapItem::decode(buffer);
    m_owner = readRecord(buffer, &Player::decodeBasic);
    // Stored as an end time rather than as read, because isProtected later asks timeUntil how much
    // of it is left.
    m_antiAttackTimeEnd = timeAfter(buffer->readLongLong());
    m_antiScoutTimeEnd = timeAfter(buffer->readLongLong());
}

std::string WorldMapItemCity::getImageName() const {
    return getLevel() > kSmallCityLevelMax ? "map_item_city_1.png" : "map_item_city_0.png";
}

std::string WorldMapItemCity::getName() const {
    return Player::nicknameOf(m_owner);
}

bool WorldMapItemCity::isAntiAttack() const {
    return isProtected(m_owner, m_antiAttackTimeEnd, EffectType::AntiAttack);
}

bool WorldMapItemCity::isAntiScout() const {
    return isProtected(m_owner, m_antiScoutTimeEnd, EffectType::AntiScout);
}

std::string WorldMapItemResource::getSiteName(int status) {
    const SiteLook* look = findSiteLook(status);
    return look ? tr(look->nameKey) : "";
}

void WorldMapItemResource::decode(YkSocketBuffer* buffer) {
    WorldMapItem::decode(buffer);
    buffer->readInto(m_status);
    buffer->readInto(m_amount);
}

std::string WorldMapItemResource::getImageName() const {
    const SiteLook* look = findSiteLook(m_status);
    return look ? look->imageName : "";
}

std::string WorldMapItemResource::getDisplayName() const {
    return findSiteLook(m_status) ? nameWithLevel(getSiteName(m_status), getLevel()) : "";
}

void WorldMapItemLair::decode(YkSocketBuffer* buffer) {
    WorldMapItem::decode(buffer);
    // Two ids follow the common fields, first the lair's and then its level's. Each has its own
    // statement, which fixes the order of the reads.
    m_lair = MapLairCache::getInstance()->getMapLair(buffer->readInt());
    m_lairLevel = MapLairCache::getInstance()->getMapLairLevel(buffer->readInt());
    buffer->readInto(m_paramIndex);
    buffer->readInto(m_clearTimes);
}

std::string WorldMapItemLair::getImageName() const {
    return m_lair ? m_lair->getImageName() : "";
}

std::string WorldMapItemLair::getDisplayName() const {
    // The level shown is the cell's own, not one taken from m_lairLevel.
    return m_lair ? nameWithLevel(m_lair->getName(), getLevel()) : "";
}

void WorldMapItemCamp::decode(YkSocketBuffer* buffer) {
    WorldMapItem::decode(buffer);
    m_owner = readRecord(buffer, &Player::decodeBasic);
    buffer->readInto(m_strongholdLevel);
}

std::string WorldMapItemCamp::getImageName() const {
    return Player::isSignedIn(m_owner) ? "map_item_self_camp_0.png" : "map_item_other_camp_0.png";
}

std::string WorldMapItemCamp::getDisplayName() const {
    return Player::nicknameOf(m_owner);
}
