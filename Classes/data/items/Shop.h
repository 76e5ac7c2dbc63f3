#pragma once
/// Everything that can be bought, in groups.

#include "data/DefinitionTable.h"
#include "data/items/ShopGroupType.h"

class Item;

class ShopItem final : public Object {
public:
    /// The row that changes gold dust into gold. It has no item.
    static constexpr int kGoldDustId = -100;
    static constexpr int kNoRequirement = -1;
    static constexpr int kNoLimit = -1;

    explicit ShopItem(int id = -1) : m_id(id) {}

    bool init(const XmlElement& xml);

    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }
    /// In the group's currency.
    int64_t getPrice() const { return m_price; }
    /// Null for the gold-dust row and for an id that the item table does not know.
    Item* getItem() const;
    /// The status code whose value must reach `getRequirementFactor`.
    int getRequirementStatus() const { return m_requirementStatus; }
    int64_t getRequirementFactor() const { return m_requirementFactor; }
    int getPurchaseLimitPerDay() const { return m_purchaseLimitPerDay; }
    /// How many items one purchase gives.
    int getAmount() const { return m_amount; }

    /// "Dagger" or "Dagger x10"; empty without an item.
    std::string getName() const;

private:
    int m_id;
    int64_t m_price = 0;
    Ref<Item> m_item;
    int m_requirementStatus = kNoRequirement;
    int64_t m_requirementFactor = 0;
    int m_purchaseLimitPerDay = kNoLimit;
    int m_amount = 0;
};

class ShopGroup final : public Object {
public:
    static constexpr const char* kLabel = "shop";

    bool init(const XmlElement& xml);

    ShopGroupType getType() const { return m_type; }
    /// The status code of what is paid.
    int getCurrency() const { return m_currency; }
    const std::vector<ShopGroupType>& getAttachedGroupIdArray() const { return m_attachedTypes; }
    /// Its own items, then those of the attached groups.
    const std::vector<Ref<ShopItem>>& getItemArray() const { return m_items; }
    void appendItemsOf(const ShopGroup& other);

    bool containItem(const Item* item) const;
    /// The caption of a tab; empty for any other group.
    std::string getText() const;

    /// Logs an unknown name.
    static ShopGroupType str2Type(std::string_view name);
    /// The group that sells what a status code or item id names; `None` if it is not for sale.
    static ShopGroupType currency2Type(int code);

private:
    ShopGroupType m_type = ShopGroupType::None;
    int m_currency = -1;
    std::vector<ShopGroupType> m_attachedTypes;
    std::vector<Ref<ShopItem>> m_items;
};

class Shop final : public DefinitionTable<Shop> {
public:
    Shop() : DefinitionTable("shop.xml", ShopGroup::kLabel) {}

    void unload() override { m_groups.clear(); }

    ShopGroup* getShopGroup(ShopGroupType type) const;
    /// Whether that group sells that item.
    bool canPurchase(ShopGroupType type, int itemId) const;

private:
    bool read(const XmlElement& root) override;
    bool readGroup(const XmlElement& xml);
    void attachGroups();

    /// In the order stored, on which the attachments depend.
    std::vector<Ref<ShopGroup>> m_groups;
};
