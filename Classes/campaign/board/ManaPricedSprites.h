#pragma once
/// The contents that show a price in mana: a scroll, a flag and a curse.

#include "campaign/board/LevelFloorSlotTouchable.h"

class YkLabelAtlas;

class ManaPricedSprite : public LevelFloorSlotTouchable {
public:
    ManaPricedSprite(LevelFloorSprite& board, LevelSlot* slot)
        : LevelFloorSlotTouchable(board, slot), m_drop(slot->getLevelSlotDrop()) {}

    void refreshCost();
    /// Both answer their duration, which is 0 if the label is right as it is.
    float refreshCostIncrease(float delay);
    float refreshCostDecrease(float delay);

protected:
    /// Without an image there is only the price.
    void build(const std::string& image, const char* spark);

    const Ref<LevelSlotDrop> m_drop;

private:
    int getCost() const { return m_drop->getManaPricedData()->getCost(); }
    YkLabelAtlas* addCostLabel();

    YkLabelAtlas* m_costLabel = nullptr;
};

class LevelFloorSlotScrollSprite final : public ManaPricedSprite {
public:
    using ManaPricedSprite::ManaPricedSprite;

    bool init() override;
    void touchCallback(Play& play) override;
    void longTouchCallback() override;

    ScrollData* getScrollData() const { return m_drop->getScrollData(); }

private:
    std::optional<int> getTipGroupId() const override;
};

class LevelFloorSlotFlagSprite final : public ManaPricedSprite {
public:
    using ManaPricedSprite::ManaPricedSprite;

    bool init() override;
    void touchCallback(Play& play) override;
    void longTouchCallback() override;

    FlagData* getFlagData() const { return m_drop->getFlagData(); }

private:
    std::optional<int> getTipGroupId() const override;
    bool isAttackFlag() const { return getFlagData()->getType() == FlagType::Attack; }
    const char* getImage() const { return isAttackFlag() ? "tag_attack_flag.png" : "tag_armor_flag.png"; }
};

class LevelFloorSlotCurseSprite final : public ManaPricedSprite {
public:
    using ManaPricedSprite::ManaPricedSprite;

    bool init() override;
    void touchCallback(Play& play) override;
    void longTouchCallback() override;

    CurseData* getCurseData() const { return m_drop->getCurseData(); }

private:
    /// Only a skill that the table knows is ever cast.
    const CampaignEnemySkill& getSkill() const;
};
