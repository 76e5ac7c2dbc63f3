#pragma once
/// One of the hero's skills: its icon, and the popup in which it is learned.

#include "shell/ValdrunePopupLayer.h"
#include "shell/widgets/TreeView.h"

class HeroSkill;

/// A skill's picture and level. A touchable one opens the skill's detail.
class HeroSkillSprite final : public TreeBoxSprite {
public:
    HeroSkillSprite(HeroSkill* skill, bool isTouchable);

    bool init() override;
    void updateByData() override;

    HeroSkill* getHeroSkill() const;

private:
    void touchCallback();

    Ref<HeroSkill> m_skill;
    bool m_isTouchable;
};

/// It stays open after a level-up, whose reply the profile beneath handles.
class HeroSkillDetailPopupLayer final : public ValdrunePopupLayer {
public:
    static HeroSkillDetailPopupLayer* create(HeroSkill* skill) {
        return makeTemporary<HeroSkillDetailPopupLayer>(skill);
    }
    explicit HeroSkillDetailPopupLayer(HeroSkill* skill);

    void initAsSubLayer() override;
    void updateByData() override;

private:
    void levelupTouchCallback();

    Ref<HeroSkill> m_skill;
    YkLabelTTF* m_currentValue = nullptr;
    YkLabelTTF* m_nextValue = nullptr;
    Node* m_requirement = nullptr;
    Node* m_levelUpButton = nullptr;
};
