/*
 * Decodes the wonder's state and its title holders. Remaining times are turned into end times on
 * arrival, so that getStatusText can count down without a new message.
 */
#include "data/worldmap/Wonder.h"

#include "data/Arithmetic.h"
#include "data/Decoding.h"
#include "data/text/Phrases.h"
#include "data/text/StringResCache.h"

void WonderTitleData::decode(YkSocketBuffer* buffer) {
    m_holder = readOptionalRecord(buffer, &Player::decodeBasic);
    // The id is resolved at once, so WonderParam has to be loaded before.
    m_title = WonderParam::getInstance()->getTitle(buffer->readInt());
}

void Wonder::decode(YkSocketBuffer* buffer) {
    // Cleared first because an unheld wonder sends neither field, and isHeld relies on the
    // alliance name being absent.
    m_allianceName.reset();
    m_king.reset();
    if (buffer->readFlag()) {
        m_allianceName = buffer->readString();
        m_king = readOptionalRecord(buffer, &Player::decodeBasic);
        if (m_king) buffer->readInto(m_kingStrongholdLevel);
    }
    buffer->readInto(m_orderCount);
    buffer->readInto(m_isTaxAvailable);
    m_controlEndTime = timeAfter(buffer->readLongLong());
    const int64_t truceRemaining = buffer->readLongLong();
    // The marker for no truce must stay unchanged, as getStatusText compares against it.
    m_truceEndTime = truceRemaining == kNoTruce ? kNoTruce : timeAfter(truceRemaining);
    buffer->readInto(m_row);
    buffer->readInto(m_column);
}

std::string Wonder::getAllianceName() const {
    return m_allianceName ? *m_allianceName : tr("none");
}

std::string Wonder::getKingName() const {
    return m_king ? m_king->getNickName() : tr("none");
}

std::string Wonder::getStatusText() const {
    // A truce takes precedence over the holder's countdown.
    if (m_truceEndTime != kNoTruce) return countdownText("anti_attack", m_truceEndTime);
    return isHeld() ? countdownText("fully_cnotrol", m_controlEndTime) : "";
}
