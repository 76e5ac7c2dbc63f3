#pragma once
/// What an action changed in the player's state. Decoding a notice applies it to the signed-in player.

#include "engine/core/Object.h"

#include <cstdint>
#include <vector>

class EffectData;
class GearData;
class Player;
class YkSocketBuffer;

enum class NoticeType : int { Resource = 0, Item = 1, GearCraft = 2, EffectData = 3, Gear = 4 };

class Notice : public Object {
public:
    /// Null when the buffer is or goes bad. An unknown kind makes it bad, since its fields cannot be skipped.
    static Ref<Notice> createFromBuffer(YkSocketBuffer* buffer, Player& player);

    NoticeType getType() const { return m_type; }

protected:
    explicit Notice(NoticeType type) : m_type(type) {}

private:
    virtual void decode(YkSocketBuffer* buffer, Player& player) = 0;

    NoticeType m_type;
};

/// The deltas only inform: every notice also carries the new value, so a lost or repeated one does no harm.
class NoticeResource final : public Notice {
public:
    NoticeResource() : Notice(NoticeType::Resource) {}

    int64_t getDeltaStatus() const { return m_delta; }
    int getStatus() const { return m_status; }

private:
    void decode(YkSocketBuffer* buffer, Player& player) override;

    int64_t m_delta = 0;
    int m_status = -1;
};

class NoticeItem final : public Notice {
public:
    NoticeItem() : Notice(NoticeType::Item) {}

    int getDeltaAmount() const { return m_delta; }

private:
    void decode(YkSocketBuffer* buffer, Player& player) override;

    int m_delta = 0;
};

class NoticeGearCraft final : public Notice {
public:
    NoticeGearCraft() : Notice(NoticeType::GearCraft) {}

    int getDeltaAmount() const { return m_delta; }

private:
    void decode(YkSocketBuffer* buffer, Player& player) override;

    int m_delta = 0;
};

class NoticeEffectData final : public Notice {
public:
    NoticeEffectData() : Notice(NoticeType::EffectData) {}

    EffectData* getEffectData() const;

private:
    void decode(YkSocketBuffer* buffer, Player& player) override;

    Ref<EffectData> m_effectData;
};

class NoticeGear final : public Notice {
public:
    NoticeGear() : Notice(NoticeType::Gear) {}

    GearData* getGearData() const;

private:
    void decode(YkSocketBuffer* buffer, Player& player) override;

    Ref<GearData> m_gearData;
};

/// The notices of one reply or push, in the order received.
class NoticeGroup final : public Object {
public:
    static NoticeGroup* create() { return makeTemporary<NoticeGroup>(); }

    /// Applies the notices to the signed-in player, or to nobody; a group that is cut short applies none.
    void decode(YkSocketBuffer* buffer);
    /// The same, for a caller that reads more into `player` and makes the whole of it count or nothing.
    void decode(YkSocketBuffer* buffer, Player& player);

    const std::vector<Ref<Notice>>& getNoticeArray() const { return m_notices; }
    /// Null when the index is out of range.
    Notice* getNotice(int index) const;

private:
    std::vector<Ref<Notice>> m_notices;
};
