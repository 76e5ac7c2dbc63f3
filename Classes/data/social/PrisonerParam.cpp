/*
 * Reads the prisoner rules and turns the prestige steps of the levels into running totals, so that
 * a lookup only has to compare a player's prestige with each total. The lookups rely on those
 * totals, so they hold only after a read. The next level is reached through the number of the
 * current one.
 */
#include "data/social/PrisonerParam.h"

#include "data/Arithmetic.h"
#include "data/player/OwnBonus.h"
#include "data/text/StringResCache.h"
#include "yk/util/Utils.h"

bool PrisonerPrestigeLevel::init(const XmlElement& xml) {
    return xml.require("name_res_id", m_name, StringResCache::getTextByResName) && xml.require("image", m_imageName)
           && xml.require("level", m_level) && xml.require("prestige_requirement", m_prestigeRequirement)
           && xml.children("effect", m_effects);
}

bool PrisonerParam::read(const XmlElement& root) {
    return root.require("execute_time_base", m_executeTimeBase) && root.require("escape_time", m_escapeTime)
           && root.require("capture_level_base", m_captureLevelBase)
           && root.require("capture_level_range", m_captureLevelRange)
           && root.require("captured_troop_size_ratio_penalty", m_capturedTroopSizeRatioPenalty)
           && root.require("rescue_cost_denominator", m_rescueCostDenominator) && readLevels(root);
}

bool PrisonerParam::readLevels(const XmlElement& root) {
    // The result is held back until the sums are done, so levels stored from an incomplete list
    // carry totals too.
    const bool isComplete = root.children("prestige_level", m_levels);
    int64_t total = 0;
    // Steps of 0, 100 and 250 become totals of 0, 100 and 350.
    for (PrisonerPrestigeLevel* level : m_levels) {
        total = saturatedSum(total, level->getPrestigeRequirement());
        level->setPrestigeRequirement(total);
    }
    return isComplete;
}

PrisonerPrestigeLevel* PrisonerParam::getCurrentLevel(int64_t prestige) const {
    PrisonerPrestigeLevel* reached = nullptr;
    // The last match wins: with totals of 0, 100 and 350, a prestige of 120 ends on the second
    // level.
    for (PrisonerPrestigeLevel* level : m_levels)
        if (level->getPrestigeRequirement() <= prestige) reached = level;
    return reached;
}

PrisonerPrestigeLevel* PrisonerParam::getNextLevel(int64_t prestige) const {
    const PrisonerPrestigeLevel* current = getCurrentLevel(prestige);
    // Numbers start at 1 and indices at 0, so the number of a level is the index of the one after
    // it: level 2 sits at index 1 and leads to index 2.
    return current ? Utils::elementOrZero(m_levels, current->getLevel()) : nullptr;
}

int64_t PrisonerParam::getFinalExecuteTime() const {
    return withBonus(m_executeTimeBase, -ownBonus(EffectType::ExecutionDurationReduction));
}
