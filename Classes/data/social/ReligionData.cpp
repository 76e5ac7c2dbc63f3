/*
 * Fills a region record from the network buffer and derives its image name and the key of its tip
 * from the region id.
 */
#include "data/social/ReligionData.h"

#include "data/text/StringResCache.h"
#include "engine/core/Text.h"
#include "yk/network/YkSocketBuffer.h"

void ReligionData::decode(YkSocketBuffer* buffer) {
    buffer->readInto(m_regionId);
    buffer->readInto(m_guardianNickname);
    buffer->readInto(m_power);
}

std::string ReligionData::getImageName() const {
    // Region 3 gives "bg_religion_3.png".
    return strFormat("bg_religion_%d.png", m_regionId);
}

std::string ReligionData::getTip() const {
    return StringResCache::getText(strFormat("religion_tip_%d", m_regionId));
}
