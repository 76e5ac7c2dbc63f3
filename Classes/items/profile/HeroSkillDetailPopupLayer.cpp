/*
 * Draws a skill as an icon with its level, and opens a popup with its description, its current and
 * next values and a level-up button. Both take the level from the player's current hero and the
 * maximum and unlocked state from the shared `HeroSkill`. The popup builds its nodes once, and
 * `updateByData` then sets their texts, visibility and heights, so it can run again whenever the
 * data changes.
 */
#include "items/profile/HeroSkillDetailPopupLayer.h"

#include "data/hero/Hero.h"
#include "data/hero/HeroSkill.h"
#include "protocol/account/ProtocolHeroSkillLevelUp.h"
#include "shell/Forms.h"
#include "shell/Requests.h"
#include "shell/widgets/FramedIcon.h"

namespace {

// Yields 0 both without a current hero and for a skill of which the hero has no record, so callers
// can treat 0 as "not learned".
int learnedLevel(const HeroSkill& skill) {
    const Hero* hero = ownPlayer()->getCurrentHero();
    const HeroSkillData* learned = hero ? hero->getHeroSkillData(skill.getId()) : nullptr;
    return learned ? learned->getLevel() : 0;
}

} // namespace

HeroSkillSprite::HeroSkillSprite(HeroSkill* skill, bool isTouchable) : m_skill(skill), m_isTouchable(isTouchable) {}

bool HeroSkillSprite::init() {
    build(m_skill->getImage(), m_isTouchable ? MenuCallback([this] { touchCallback(); }) : nullptr);
    updateByData();
    return true;
}

void HeroSkillSprite::updateByData() {
    showLevel(learnedLevel(*m_skill), m_skill->getLevelMax(), m_skill->isUnlocked());
}

HeroSkill* HeroSkillSprite::getHeroSkill() const {
    return m_skill;
}

void HeroSkillSprite::touchCallback() {
    showPopup(HeroSkillDetailPopupLayer::create(m_skill));
}

HeroSkillDetailPopupLayer::HeroSkillDetailPopupLayer(HeroSkill* skill) : m_skill(skill) {
    setAnimationType(PopupAnimation::Pop);
}

void HeroSkillDetailPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const Rect panel(0.5f, 0.5f, 0.6f * getScreenRatioFactor(), 0.5f);
    ui::panel(this, ui::kPopupSkin, panel);
    createCloseButton(panel.width, panel.height);
    ui::titleBand(this, m_skill->getName(), {0.5f, 0.69f});

    const float width = 0.88f * panel.width;
    const float left = 0.5f - width / 2;
    const float right = 0.5f + width / 2;

    const Rect icon = ui::fromLeft(left, 0.555f, ui::widthOf(this, FramedIcon::kPlainFrame, 0.175f), 0.175f);
    // Not touchable here, or a tap on the icon would open a second popup for the same skill.
    ui::add<HeroSkillSprite>(this, icon, m_skill, false);
    ui::label(this, m_skill->getDescription(), 0.035f,
              ui::fromRight(right, icon.y, width - icon.width - 0.02f, icon.height),
              {.color = ui::kGold, .align = HAlign::Left});

    m_currentValue = ui::label(this, "", 0.036f, ui::fromLeft(left, 0.43f, width / 2, 0.065f), {.align = HAlign::Left});
    m_nextValue = ui::label(this, "", 0.036f, ui::fromRight(right, 0.43f, width / 2, 0.065f), {.align = HAlign::Right});
    m_levelUpButton = ui::whiteButton(this, "bg_button_7.png", tr("level_up"), {0.5f, 0.335f}, 0.09f,
                                      [this] { levelupTouchCallback(); });
    // Shares the button's height, because as a rule just one of the two is visible; `updateByData`
    // moves them apart when both are.
    m_requirement =
        ui::label(this, m_skill->getUnlockSkillName(), 0.036f, {0.5f, 0.335f, width, 0.046f}, {.color = ui::kSand});
    updateByData();
}

void HeroSkillDetailPopupLayer::updateByData() {
    ValdrunePopupLayer::updateByData();
    m_currentValue->setString(m_skill->getCurrentSkillParamText());
    m_nextValue->setString(m_skill->getNextSkillParamText());
    const int level = learnedLevel(*m_skill);
    // The unlock condition matters only for the first level. A skill at level 3 of 5 can still
    // rise after losing its requirement, while one at level 0 must be unlocked. At the maximum the
    // button is hidden.
    const bool canLevelUp = level > 0 ? level < m_skill->getLevelMax() : m_skill->isUnlocked();
    m_levelUpButton->setVisible(canLevelUp);
    m_requirement->setVisible(!m_skill->isUnlocked());
    // A learned skill may have lost its requirement: the requirement then stands between the values and the button.
    const bool both = canLevelUp && !m_skill->isUnlocked();
    m_levelUpButton->setPositionY(getContentSize().height * (both ? 0.305f : 0.335f));
    m_requirement->setPositionY(getContentSize().height * (both ? 0.374f : 0.335f));
}

void HeroSkillDetailPopupLayer::levelupTouchCallback() {
    // Changes nothing locally: the values shown stay as they are until the data is updated and
    // `updateByData` runs.
    sendRequest<ProtocolHeroSkillLevelUp>(m_skill->getId());
}
