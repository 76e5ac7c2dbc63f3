#pragma once
/// One thing the player pays: an amount of a resource or of an item.

#include "engine/core/Object.h"

#include <cstdint>
#include <string_view>

class Item;
class XmlElement;

enum class CostType : int { None = 0, Resource = 1, Item = 2 };

class Cost : public Object {
public:
    /// Null, after a log line, for a missing or unknown type or a missing attribute.
    static Ref<Cost> createFromXml(const XmlElement& xml);
    static CostType str2Type(std::string_view name);

    CostType getType() const { return m_type; }

    /// The status code or item id, as `Player::getStatus` takes it.
    virtual int getFinalStatus() const = 0;
    virtual int64_t getFinalAmount() const = 0;

protected:
    explicit Cost(CostType type) : m_type(type) {}

private:
    CostType m_type;
};

class CostResource final : public Cost {
public:
    static constexpr const char* kLabel = "CostResource";

    explicit CostResource(int status = -1, int64_t amount = 0)
        : Cost(CostType::Resource), m_status(status), m_amount(amount) {}

    bool init(const XmlElement& xml);
    int getFinalStatus() const override { return m_status; }
    int64_t getFinalAmount() const override { return m_amount; }

    int getStatus() const { return m_status; }
    int64_t getAmount() const { return m_amount; }

private:
    int m_status;
    int64_t m_amount;
};

class CostItem final : public Cost {
public:
    static constexpr const char* kLabel = "CostItem";

    explicit CostItem(Item* item = nullptr, int amount = 0);

    bool init(const XmlElement& xml);
    int getFinalStatus() const override;
    int64_t getFinalAmount() const override { return m_amount; }

    /// Null for an id that the item table does not know.
    Item* getItem() const;
    int getAmount() const { return m_amount; }

private:
    Ref<Item> m_item;
    int m_amount;
};
