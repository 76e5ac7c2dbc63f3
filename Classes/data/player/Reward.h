/*
 * Puts four kinds of reward behind one interface, so that a list of them can be shown without
 * asking for the type. The base holds only a type tag, which the subclass sets at construction;
 * the fields live in the subclasses, and code that needs them casts by getType. A reward is filled
 * by its constructor or setters, by init from XML or by decode from a buffer. The base supplies an
 * amount of 1 and no frame, and a kind overrides these where it differs.
 */
#pragma once
/// One thing the player receives, with the name, icon, amount and frame under which screens show it.

#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Item;
class XmlElement;
class YkSocketBuffer;

// The numbers are those sent in the buffer, so they must not be renumbered on one side alone. A
// new kind also needs its case in createByType, createFromXml and str2Type.
enum class RewardType : int { None = 0, Resource = 1, Item = 2, GearCraft = 3, Gear = 4 };

class Reward : public Object {
public:
    // Negative because 0 is a real frame, the one that items and gear crafts use.
    static constexpr int kNoFrame = -1;

    /// Null, after a log line, for a missing or unknown type or a missing attribute.
    static Ref<Reward> createFromXml(const XmlElement& xml);
    /// Null when the buffer is or goes bad. An unknown kind makes it bad, since its fields cannot be skipped.
    static Ref<Reward> createFromBuffer(YkSocketBuffer* buffer);
    /// Reads a count and that many rewards. The list holds no null.
    static std::vector<Ref<Reward>> createListFromBuffer(YkSocketBuffer* buffer);
    static RewardType str2Type(std::string_view name);
    static std::string getErrorText() { return {}; }

    RewardType getType() const { return m_type; }

    // Reads the fields after the type number, which createFromBuffer has already consumed. The
    // caller must check isBad afterwards.
    virtual void decode(YkSocketBuffer* buffer) = 0;
    virtual std::string getName() const = 0;
    virtual std::string getImageName() const = 0;
    virtual int64_t getDisplayAmount() const { return 1; }
    virtual std::string getDisplayAmountText() const;
    /// Which quality frame surrounds the icon.
    virtual int getFrameIndex() const { return kNoFrame; }

protected:
    explicit Reward(RewardType type) : m_type(type) {}

private:
    // Has no setter. RewardKey::of downcasts on this value alone, so a subclass must pass its own
    // kind.
    RewardType m_type;
};

class RewardResource final : public Reward {
public:
    static constexpr const char* kLabel = "RewardResource";

    // The defaults let makeRef build an empty reward for decode to fill; -1 equals
    // Status::Unknown.
    explicit RewardResource(int status = -1, int64_t amount = 0)
        : Reward(RewardType::Resource), m_status(status), m_amount(amount) {}

    // Not virtual, since createFromXml names the concrete class. On false, fields read before the
    // failing one may already be set.
    bool init(const XmlElement& xml);
    void decode(YkSocketBuffer* buffer) override;
    std::string getName() const override;
    std::string getImageName() const override;
    int64_t getDisplayAmount() const override { return m_amount; }
    std::string getDisplayAmountText() const override;

    int getStatus() const { return m_status; }
    void setStatus(int status) { m_status = status; }
    int64_t getAmount() const { return m_amount; }
    void setAmount(int64_t amount) { m_amount = amount; }

private:
    int m_status;
    // 64 bits wide, unlike the int amounts of items and gear crafts, to match the long read in
    // decode.
    int64_t m_amount;
};

class RewardItem final : public Reward {
public:
    static constexpr const char* kLabel = "RewardItem";

    explicit RewardItem(Item* item = nullptr, int amount = 0);

    bool init(const XmlElement& xml);
    void decode(YkSocketBuffer* buffer) override;
    std::string getName() const override;
    std::string getImageName() const override;
    int64_t getDisplayAmount() const override { return m_amount; }
    int getFrameIndex() const override { return 0; }

    /// Null for an id that the item table does not know.
    Item* getItem() const;
    void setItem(Item* item);
    int getAmount() const { return m_amount; }
    void setAmount(int amount) { m_amount = amount; }

private:
    // A counted reference: the item stays alive while the reward holds it, even if its table is
    // reloaded. The plain pointer from getItem gives no such hold.
    Ref<Item> m_item;
    int m_amount;
};

class RewardGearCraft final : public Reward {
public:
    static constexpr const char* kLabel = "RewardGearCraft";

    explicit RewardGearCraft(int gearCraftId = -1, int amount = 0)
        : Reward(RewardType::GearCraft), m_gearCraftId(gearCraftId), m_amount(amount) {}

    bool init(const XmlElement& xml);
    void decode(YkSocketBuffer* buffer) override;
    std::string getName() const override;
    std::string getImageName() const override;
    int64_t getDisplayAmount() const override { return m_amount; }
    int getFrameIndex() const override { return 0; }

    int getGearCraftId() const { return m_gearCraftId; }
    void setGearCraftId(int id) { m_gearCraftId = id; }
    int getAmount() const { return m_amount; }
    void setAmount(int amount) { m_amount = amount; }

private:
    // An id rather than a reference, so an unknown one goes unnoticed until the name or image is
    // asked for and comes out empty.
    int m_gearCraftId;
    int m_amount;
};

class RewardGear final : public Reward {
public:
    static constexpr const char* kLabel = "RewardGear";

    explicit RewardGear(int gearId = -1, int quality = -1, int runeId = -1)
        : Reward(RewardType::Gear), m_gearId(gearId), m_quality(quality), m_runeId(runeId) {}

    bool init(const XmlElement& xml);
    void decode(YkSocketBuffer* buffer) override;
    std::string getName() const override;
    std::string getImageName() const override;
    // Qualities count from 1 and frames from 0: quality 1 gives frame 0 and quality 4 gives frame
    // 3. Quality 0 or the default -1 gives no frame.
    int getFrameIndex() const override { return m_quality > 0 ? m_quality - 1 : kNoFrame; }

    int getGearId() const { return m_gearId; }
    void setGearId(int gearId) { m_gearId = gearId; }
    int getQuality() const { return m_quality; }
    void setQuality(int quality) { m_quality = quality; }
    int getRuneId() const { return m_runeId; }
    void setRuneId(int runeId) { m_runeId = runeId; }

private:
    int m_gearId;
    int m_quality;
    int m_runeId;
};
