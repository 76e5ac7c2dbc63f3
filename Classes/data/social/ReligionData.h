#pragma once
/// A region that the player can pledge to, with its guardian and its power.

#include "engine/core/Object.h"

#include <cstdint>
#include <string>

class YkSocketBuffer;

class ReligionData final : public Object {
public:
    void decode(YkSocketBuffer* buffer);

    int getRegionId() const { return m_regionId; }
    void setRegionId(int id) { m_regionId = id; }
    const std::string& getGuardianNickname() const { return m_guardianNickname; }
    int64_t getPower() const { return m_power; }
    std::string getImageName() const;
    std::string getTip() const;

private:
    int m_regionId = -1;
    std::string m_guardianNickname;
    int64_t m_power = 0;
};
