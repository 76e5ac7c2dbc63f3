/*
 * Takes a level, an experience total and a skill point count off a buffer and stores them on the
 * player's current hero, after saving the earlier level and points for the getters.
 */
#pragma once

#include "data/hero/Hero.h"
#include "protocol/Blocks.h"

/// A message that carries the hero's new level, experience and skill points, and remembers what they were before.
class WithHeroProgress {
public:
    bool getIsLevelUp() const { return m_isLevelUp; }
    int getLevelOld() const { return m_levelOld; }
    int getSkillPointlOld() const { return m_skillPointsOld; }

protected:
    void readHeroProgress(YkSocketBuffer* buffer) {
        const int level = buffer->readInt();
        const int64_t exp = buffer->readLongLong();
        const int skillPoints = buffer->readInt();
        Hero* hero = ownPlayer()->getCurrentHero();
        // All three values are read before this check, so a missing hero still leaves the buffer
        // at the field that follows.
        if (!hero || buffer->isBad()) return;

        // The old values must be copied before the setters run. Going from level 4 to 5 keeps 4
        // and sets the flag.
        m_levelOld = hero->getLevel();
        m_skillPointsOld = hero->getSkillPoint();
        m_isLevelUp = m_levelOld < level;
        hero->setLevel(level);
        hero->setExp(exp);
        hero->setSkillPoint(skillPoints);
    }

private:
    bool m_isLevelUp = false;
    int m_levelOld = 0;
    int m_skillPointsOld = 0;
};
