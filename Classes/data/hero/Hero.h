#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <vector>

class HeroSkillData;
class YkSocketBuffer;

/// A player's hero. Times are client milliseconds.
class Hero final : public Object {
public:
    /// What `getExpMax` answers at the highest level.
    static constexpr int64_t kNoNextLevel = -1;

    // Neither changes anything if the buffer goes bad.
    void decode(YkSocketBuffer* buffer);
    /// Replaces the learned skills.
    void decodeSkillData(YkSocketBuffer* buffer);

    int getPortratitID() const { return m_portraitId; }
    void setPortratitID(int id) { m_portraitId = id; }
    static std::string faceFileNameOf(int portraitId);
    std::string getFaceFileName() const { return faceFileNameOf(m_portraitId); }

    int getLevel() const { return m_level; }
    void setLevel(int level) { m_level = level; }
    int64_t getExp() const { return m_exp; }
    void setExp(int64_t exp) { m_exp = exp; }
    /// The experience that ends the current level; 0 for a level that the game does not have.
    int64_t getExpMax() const;
    int64_t getExpPercentage() const;

    /// The points not spent yet.
    int getSkillPoint() const { return m_skillPoints; }
    void setSkillPoint(int points) { m_skillPoints = points; }
    const std::vector<Ref<HeroSkillData>>& getSkillDataArray() const { return m_skills; }
    /// Null for a skill that is not learned.
    HeroSkillData* getHeroSkillData(int skillId) const;
    /// Learns the skill if need be. Ignores an id that the skill table does not know.
    void setSkillLevel(int skillId, int level);
    void forgetSkills() { m_skills.clear(); }

    bool getIsCaptured() const { return m_isCaptured; }
    void setIsCaptured(bool isCaptured) { m_isCaptured = isCaptured; }
    int64_t getCaptureTimeBegin() const { return m_captureTimeBegin; }
    void setCaptureTimeBegin(int64_t time) { m_captureTimeBegin = time; }
    /// Until the signed-in player may execute this prisoner; never negative.
    int64_t getExecuteTimeRemain() const;
    /// Never negative.
    int64_t getEscapeTimeRemain() const;

private:
    int m_portraitId = -1;
    bool m_isCaptured = false;
    int64_t m_captureTimeBegin = 0;
    int m_level = -1;
    int64_t m_exp = 0;
    int m_skillPoints = 0;
    std::vector<Ref<HeroSkillData>> m_skills;
};
