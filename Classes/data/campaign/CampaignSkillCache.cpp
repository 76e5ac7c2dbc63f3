/*
 * Loads the player's and the enemies' skills from one file into two lists and builds the
 * descriptions that screens show. Both kinds share `SkillDefinition::init` and `describe`; each
 * `getFinalDescription` picks the form of the param to pass on, and some enemy skills bypass
 * `describe` altogether.
 */
#include "data/campaign/CampaignSkillCache.h"

#include "data/Arithmetic.h"
#include "data/text/StringResCache.h"
#include "engine/core/Text.h"

bool SkillDefinition::init(const XmlElement& xml) {
    return xml.require("id", m_id) && xml.require("name_res_id", m_name, StringResCache::getTextByResName)
           && xml.require("image", m_image)
           && xml.require("description_res_id", m_description, StringResCache::getTextByResName)
           && xml.require("param", m_param) && xml.require("chance", m_chance) && xml.require("show_param", m_showParam)
           && xml.require("show_chance", m_showChance);
}

// The chance comes before the param, so a description that shows both must take them in that
// order. Flags other than 0 and 1 return the text unformatted.
std::string SkillDefinition::describe(int shownParam) const {
    if (m_showChance == 1 && m_showParam == 1) return formatText(m_description, m_chance, shownParam);
    if (m_showChance == 1 && m_showParam == 0) return formatText(m_description, m_chance);
    if (m_showChance == 0 && m_showParam == 1) return formatText(m_description, shownParam);
    return m_description;
}

std::string CampaignSkill::getFinalDescription() const {
    // Two skills give mana, which is a count; every other param is per mille.
    const bool isMana = getId() == (getshowChance() == 1 ? CampaignSkillId::ManaOnKill : CampaignSkillId::ManaPerFloor);
    return describe(isMana ? getParam() : wholePercent(getParam()));
}

std::string CampaignEnemySkill::getFinalDescription() const {
    // These cases ignore the show flags and insert the number as stored, without turning it into a
    // percentage.
    switch (getId()) {
    case EnemySkillId::RangedAttack:
    case EnemySkillId::CurseResist: return formatText(getDescription(), getParam());
    case EnemySkillId::Plague: return formatText(getDescription(), getChance());
    default: return describe(wholePercent(getParam()));
    }
}

std::span<const EnemySkillId> CampaignSkillCache::getCurseIdArray() {
    using enum EnemySkillId;
    // Static, because the returned span only refers to the array.
    static constexpr EnemySkillId kCurses[] = {CursePower,    CurseDeadlyStrike, CurseSilence, CurseSecondStriker,
                                               CurseWeakness, CurseDrain,        CurseResist};
    return kCurses;
}

void CampaignSkillCache::unload() {
    m_skills.clear();
    m_enemySkills.clear();
}

bool CampaignSkillCache::read(const XmlElement& root) {
    return root.forEachChild(nullptr, [this](const XmlElement& xml) {
        if (xml.name() == "campaign_skill") return xml.appendTo(m_skills);
        if (xml.name() == "campaign_enemy_skill") return xml.appendTo(m_enemySkills);
        // Elements of other names are skipped, whereas an incomplete skill returns false above and
        // stops the reading.
        return true;
    });
}
