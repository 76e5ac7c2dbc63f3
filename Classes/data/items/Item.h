#pragma once
/// The items as they are defined, and as a player holds and buys them.

#include "data/DefinitionTable.h"
#include "data/items/ItemId.h"

/// What using an item does.
enum class ItemType : int {
    Unknown = -1,
    Gold = 0,
    Currency = 1,
    Time = 2,
    RandomTeleport = 3,
    Effect = 4,
    Reward = 5,
    Exp = 6,
    TroopMoveTime = 7,
    TroopReturn = 8,
    RandomGearCraft = 9,
    TroopSize = 10,
    Gem = 11,
    RandomGem = 12,
    GoldCard = 13,
    TreasureMap = 14,
    AllianceGift = 15,
};

/// The inventory tab that lists an item.
enum class ItemCategory : int { None = -1, War = 0, Resource, Build, Time, Special, Gem, Chest };

class Item final : public Object {
public:
    static constexpr const char* kLabel = "Item";

    bool init(const XmlElement& xml);

    int getId() const { return m_id; }
    const std::string& getBgImageFileName() const { return m_bgImageFileName; }
    const std::string& getTagImageFileName() const { return m_tagImageFileName; }
    /// The name.
    const std::string& getText() const { return m_name; }
    ItemType getType() const { return m_type; }
    ItemCategory getCategory() const { return m_category; }
    /// For an effect item or a gem, the number of its `EffectType`.
    int64_t getParam() const { return m_param; }
    /// For a gem, the per-mille bonus.
    int64_t getSubParam() const { return m_subParam; }
    /// Milliseconds; for a gem, its level.
    int64_t getDuration() const { return m_duration; }

    std::string getDescription() const;
    /// The short description, or else the usual one.
    std::string getBrief() const;
    /// The description and how the item is obtained.
    std::string getFullDescription() const;

    static std::string category2Text(ItemCategory category);

private:
    bool readParam(const XmlElement& xml);

    int m_id = -1;
    std::string m_bgImageFileName;
    std::string m_tagImageFileName;
    std::string m_name;
    std::string m_description;
    std::string m_obtainText;
    std::optional<std::string> m_brief;
    ItemType m_type = ItemType::Unknown;
    ItemCategory m_category = ItemCategory::None;
    int64_t m_param = 0;
    int64_t m_subParam = 0;
    int64_t m_duration = 0;
};

class ItemCache final : public RecordTable<ItemCache, Item> {
public:
    ItemCache() : RecordTable("items.xml", Item::kLabel, "item") {}

    const std::vector<Ref<Item>>& getItemArray() const { return records(); }
    Item* getItem(int id) const { return find(id); }
    int getGemMergeCost() const { return m_gemMergeCost; }
    int getGemLevelMax() const { return m_gemLevelMax; }

private:
    bool read(const XmlElement& root) override;

    int m_gemMergeCost = 0;
    int m_gemLevelMax = 0;
};

/// One entry of the inventory.
class ItemData final : public Object {
public:
    ItemData(Item* item, int amount) : m_item(item), m_amount(amount) {}

    Item* getItem() const { return m_item; }
    int getAmount() const { return m_amount; }
    void setAmount(int amount) { m_amount = amount; }

private:
    Ref<Item> m_item;
    int m_amount;
};

/// How often the player has bought one shop item today.
class PurchaseData final : public Object {
public:
    int getPurchasePerDay() const { return m_purchasePerDay; }
    void setPurchasePerDay(int count) { m_purchasePerDay = count; }

private:
    int m_purchasePerDay = 0;
};
