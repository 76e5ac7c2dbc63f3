/*
 * Declares board contents that carry no mana price. The stairs share a base that keeps them on the
 * board and handles leaving the floor, while morale and mana share one that makes them bob. The
 * board calls init once and the touch callbacks as the player acts; a class that names a tip group
 * is also introduced to accounts that have not met it.
 */
#pragma once
/// The three stairs, and the three things that are picked up for nothing.

#include "campaign/board/LevelFloorSlotTouchable.h"

class StairSprite : public LevelFloorSlotTouchable {
public:
    using LevelFloorSlotTouchable::LevelFloorSlotTouchable;

    // Makes removeContent keep the stair's entry, so the stair can be touched for as long as the
    // floor is shown. It is final so that no kind of stair can be removed by mistake.
    bool leaveBoard() final { return false; }

protected:
    // For the stairs that can be taken; the one of arrival stays without a whirl.
    void addWhirl(const char* background, const char* core);
    /// Has the combat screen do what the tag stands for, after a warning if something is being left behind.
    void leaveFloor(int tag);
};

/// Where the player has arrived.
class LevelFloorSlotDownstairSprite final : public StairSprite {
public:
    using StairSprite::StairSprite;

    bool init() override;
    void touchCallback(Play& play) override;
    void longTouchCallback() override;
};

// The way to the next floor, on floors that have one above them.
class LevelFloorSlotUpstairSprite final : public StairSprite {
public:
    using StairSprite::StairSprite;

    bool init() override;
    void touchCallback(Play& play) override;
    void longTouchCallback() override;

private:
    std::optional<int> getTipGroupId() const override;
};

/// The way out of the last floor.
class LevelFloorSlotTopstairSprite final : public StairSprite {
public:
    using StairSprite::StairSprite;

    bool init() override;
    void touchCallback(Play& play) override;
    void longTouchCallback() override;

private:
    std::optional<int> getTipGroupId() const override;
};

// Derives from the touchable directly, because it sparkles where the other two pickups bob.
class LevelFloorSlotMagicCrystalSprite final : public LevelFloorSlotTouchable {
public:
    using LevelFloorSlotTouchable::LevelFloorSlotTouchable;

    bool init() override;
    void touchCallback(Play& play) override;
    void longTouchCallback() override;

private:
    std::optional<int> getTipGroupId() const override;
};

class BobbingPickupSprite : public LevelFloorSlotTouchable {
public:
    using LevelFloorSlotTouchable::LevelFloorSlotTouchable;

protected:
    // To be called from init. Both pictures are drawn at tile scale.
    void addBobbing(const char* image, const char* shadow);
};

class LevelFloorSlotMoraleSprite final : public BobbingPickupSprite {
public:
    using BobbingPickupSprite::BobbingPickupSprite;

    bool init() override;
    void touchCallback(Play& play) override;
    void longTouchCallback() override;

private:
    std::optional<int> getTipGroupId() const override;
};

class LevelFloorSlotManaSprite final : public BobbingPickupSprite {
public:
    using BobbingPickupSprite::BobbingPickupSprite;

    bool init() override;
    void touchCallback(Play& play) override;
    void longTouchCallback() override;

private:
    std::optional<int> getTipGroupId() const override;
};
