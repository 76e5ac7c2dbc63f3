/*
 * Reads hero skill definitions from XML, works out the bonus a skill gives at a level, and builds
 * the texts that show it. HeroSkill is the shared definition and HeroSkillData pairs it with the
 * level a hero has learned. The unlock check and the current and next texts go through
 * learnedSkill, so they describe the signed-in player's current hero and not any other.
 */
#include "data/hero/HeroSkill.h"

#include "data/Arithmetic.h"
#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/text/StringResCache.h"
#include "yk/network/YkSocketBuffer.h"
#include "yk/util/Utils.h"

#include <algorithm>

namespace {

/// What the signed-in player's hero has learned of a skill, or null.
const HeroSkillData* learnedSkill(int skillId) {
    const Player* player = Player::getInstance();
    const Hero* hero = player ? player->getCurrentHero() : nullptr;
    return hero ? hero->getHeroSkillData(skillId) : nullptr;
}

std::string bonusText(std::string_view key, int perMille) {
    return formatText("%s:+%.1f%%", tr(key), toPercent(perMille));
}

} // namespace

bool HeroSkill::init(const XmlElement& xml) {
    return xml.require("id", m_id) && xml.require("name_res_id", m_name, StringResCache::getTextByResName)
           && xml.require("image", m_image)
           && xml.require("description_res_id", m_description, StringResCache::getTextByResName)
           && xml.require("level_max", m_levelMax) && xml.require("level_threshold", m_levelThresholds)
           && xml.require("level_param", m_levelParams) && xml.require("unlock_hero_skill_id", m_unlockSkillId)
           && xml.require("unlock_hero_skill_level", m_unlockSkillLevel)
           && xml.require("effect_type", m_effectType, Effect::str2Type);
}

// Adds up the bonus band by band. With thresholds 5, 10 and params 10, 20, level 7 takes 5 levels
// at 10 and 2 at 20, which is 90 per mille. Level 0 gives 0, and levels past the last threshold
// add nothing.
int HeroSkill::getParam(int level) const {
    int64_t sum = 0;
    int64_t counted = 0;
    for (int band = 0; band < std::ssize(m_levelThresholds) && counted < level; ++band) {
        const int64_t upTo = std::min(level, Utils::elementOrZero(m_levelThresholds, band));
        sum = saturatedSum(sum, saturatedProduct(upTo - counted, Utils::elementOrZero(m_levelParams, band)));
        // The next band starts where this one ended. Thresholds must ascend, or upTo - counted
        // turns negative and takes bonus away.
        counted = upTo;
    }
    return static_cast<int>(sum);
}

std::string HeroSkill::getUnlockSkillName() const {
    if (m_unlockSkillId == kNoRequirement) return {};
    const HeroSkill* required = HeroSkillCache::getInstance()->getSkill(m_unlockSkillId);
    return required ? formatText("%s:%s Lv %d", tr("requirement"), required->getName(), m_unlockSkillLevel) : "";
}

bool HeroSkill::isUnlocked() const {
    if (m_unlockSkillId == kNoRequirement) return true;
    const HeroSkillData* required = learnedSkill(m_unlockSkillId);
    // A skill that is not learned, or a missing player or hero, counts as not met, whatever level
    // is asked.
    return required && required->getLevel() >= m_unlockSkillLevel;
}

std::string HeroSkill::getCurrentSkillParamText() const {
    const HeroSkillData* learned = learnedSkill(m_id);
    return bonusText("current", learned ? getParam(learned->getLevel()) : 0);
}

std::string HeroSkill::getNextSkillParamText() const {
    const HeroSkillData* learned = learnedSkill(m_id);
    // The maximum is tested first, so no bonus is shown for a level that cannot be reached.
    if (learned && learned->getLevel() >= m_levelMax) return formatText("%s:%s", tr("next_level"), tr("max"));
    // A skill not learned yet previews level 1; one at level 4 previews level 5.
    return bonusText("next_level", getParam(learned ? learned->getLevel() + 1 : 1));
}

void HeroSkillData::decode(YkSocketBuffer* buffer) {
    // The id is read before the level, as the message has them. An id not in the table leaves the
    // skill null, yet the level is still read, so the next record starts at the right place.
    m_skill = HeroSkillCache::getInstance()->getSkill(buffer->readInt());
    m_level = buffer->readInt();
}
