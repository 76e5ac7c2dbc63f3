/*
 * Holds a hero's state as the server sends it and derives experience progress and prisoner
 * countdowns from it. The basic data and the learned skills arrive through separate decode calls,
 * and neither touches the fields of the other. Capture is kept as a start time on the client
 * clock, to which the limits of PrisonerParam are added on each query.
 */
#include "data/hero/Hero.h"

#include "data/Arithmetic.h"
#include "data/Decoding.h"
#include "data/GameData.h"
#include "data/hero/HeroSkill.h"
#include "data/social/PrisonerParam.h"
#include "engine/core/Text.h"
#include "yk/network/YkSocketBuffer.h"
#include "yk/util/Utils.h"

void Hero::decode(YkSocketBuffer* buffer) {
    // The reads follow the order of the message and go to locals first, so a message cut short
    // leaves the old hero whole.
    const int portraitId = buffer->readInt();
    const bool isCaptured = buffer->readFlag();
    const int64_t sinceCapture = buffer->readLongLong();
    const int level = buffer->readInt();
    const int64_t exp = buffer->readLongLong();
    const int skillPoints = buffer->readInt();
    if (buffer->isBad()) return;

    m_portraitId = portraitId;
    m_isCaptured = isCaptured;
    // The message carries the time passed since capture, which is turned into a start time here.
    m_captureTimeBegin = timeBefore(sinceCapture);
    m_level = level;
    m_exp = exp;
    m_skillPoints = skillPoints;
}

void Hero::decodeSkillData(YkSocketBuffer* buffer) {
    buffer->storeIfGood(m_skills, readRecords<HeroSkillData>(buffer));
}

std::string Hero::faceFileNameOf(int portraitId) {
    return strFormat("mface_%d.png", portraitId);
}

int64_t Hero::getExpMax() const {
    const GameData* game = GameData::getInstance();
    return m_level == game->getHeroLevelMax() ? kNoNextLevel : Utils::entryNumbered(game->getHeroExpMax(), m_level);
}

int64_t Hero::getExpPercentage() const {
    const int64_t expMax = getExpMax();
    // With 50 of 200 points this gives 25. The highest level (-1) and an unknown level (0) both
    // fail the test, which shows a full bar and avoids dividing by zero.
    return expMax > 0 ? scaled(m_exp, 100, expMax) : 100;
}

HeroSkillData* Hero::getHeroSkillData(int skillId) const {
    return Utils::findFirst(m_skills, [&](const HeroSkillData* learned) {
        // The skill is null when a decoded id was not in the table, so it is tested before its id
        // is read.
        return learned->getHeroSkill() && learned->getHeroSkill()->getId() == skillId;
    });
}

void Hero::setSkillLevel(int skillId, int level) {
    if (HeroSkillData* learned = getHeroSkillData(skillId))
        learned->setLevel(level);
    else if (HeroSkill* skill = HeroSkillCache::getInstance()->getSkill(skillId))
        m_skills.push_back(makeRef<HeroSkillData>(skill, level));
}

int64_t Hero::getExecuteTimeRemain() const {
    // The sum saturates, so a huge limit cannot wrap into the past. m_isCaptured is not consulted
    // here or in getEscapeTimeRemain.
    return timeUntil(saturatedSum(m_captureTimeBegin, PrisonerParam::getInstance()->getFinalExecuteTime()));
}

int64_t Hero::getEscapeTimeRemain() const {
    return timeUntil(saturatedSum(m_captureTimeBegin, PrisonerParam::getInstance()->getEscapeTime()));
}
