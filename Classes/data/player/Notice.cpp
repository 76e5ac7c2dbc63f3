/*
 * Reads the changes that an action caused and applies each to a player while it is being read.
 * `createFromBuffer` reads a type number, creates the matching notice and lets its `decode` pass
 * the new values to the player; the notice itself keeps what a caller may want to show.
 * `NoticeGroup` reads a list of them, inside `Player::decodeWhole` unless the caller supplies the
 * player.
 */
#include "data/player/Notice.h"

#include "data/items/GearData.h"
#include "data/player/Player.h"
#include "engine/core/Log.h"
#include "yk/network/YkSocketBuffer.h"
#include "yk/util/Utils.h"

namespace {

// Numbers outside the enum match no case and end in null.
Ref<Notice> createByType(NoticeType type) {
    switch (type) {
    case NoticeType::Resource: return makeRef<NoticeResource>();
    case NoticeType::Item: return makeRef<NoticeItem>();
    case NoticeType::GearCraft: return makeRef<NoticeGearCraft>();
    case NoticeType::EffectData: return makeRef<NoticeEffectData>();
    case NoticeType::Gear: return makeRef<NoticeGear>();
    }
    return nullptr;
}

} // namespace

Ref<Notice> Notice::createFromBuffer(YkSocketBuffer* buffer, Player& player) {
    const int type = buffer->readInt();
    // After a failed read the number means nothing, so it must be neither matched nor logged as a
    // wrong type.
    if (buffer->isBad()) return nullptr;

    Ref<Notice> notice = createByType(static_cast<NoticeType>(type));
    if (!notice) {
        logLine("wrong notice type:%d", type);
        buffer->markBad();
        return nullptr;
    }
    notice->decode(buffer, player);
    return buffer->isBad() ? nullptr : notice;
}

void NoticeResource::decode(YkSocketBuffer* buffer, Player& player) {
    m_delta = buffer->readLongLong();
    m_status = player.decodeStatus(buffer);
}

void NoticeItem::decode(YkSocketBuffer* buffer, Player& player) {
    m_delta = buffer->readInt();
    player.decodeItemStatus(buffer);
}

void NoticeGearCraft::decode(YkSocketBuffer* buffer, Player& player) {
    m_delta = buffer->readInt();
    buffer->readInt(); // The craft's id, which the record repeats.
    player.decodeGearCraftStatus(buffer);
}

void NoticeEffectData::decode(YkSocketBuffer* buffer, Player& player) {
    m_effectData = makeRef<EffectData>();
    m_effectData->decode(buffer);
    // A record that was cut short must not get this far, since adding it would replace the running
    // effect of the same type.
    if (!buffer->isBad()) player.addEffectData(m_effectData);
}

EffectData* NoticeEffectData::getEffectData() const {
    return m_effectData;
}

void NoticeGear::decode(YkSocketBuffer* buffer, Player& player) {
    m_gearData = makeRef<GearData>();
    m_gearData->decode(buffer);
    if (!buffer->isBad()) player.addGearData(m_gearData);
}

GearData* NoticeGear::getGearData() const {
    return m_gearData;
}

void NoticeGroup::decode(YkSocketBuffer* buffer) {
    // With nobody signed in the fields must still be read, so a throwaway record takes the change.
    Ref<Player> player = Player::getInstance();
    if (!player) player = makeRef<Player>();
    // The callback may run twice, first on a throwaway player and then on this one, so it must
    // change nothing else that a second run does not reset.
    player->decodeWhole(buffer, [&](Player& target) { decode(buffer, target); });
}

void NoticeGroup::decode(YkSocketBuffer* buffer, Player& player) {
    m_notices.clear(); // what a rehearsal read
    buffer->readList([&] {
        if (Ref<Notice> notice = Notice::createFromBuffer(buffer, player)) m_notices.push_back(notice);
    });
    // Notices read before the buffer went bad are dropped too, so the group is either complete or
    // empty.
    if (buffer->isBad()) m_notices.clear();
}

Notice* NoticeGroup::getNotice(int index) const {
    return Utils::elementOrZero(m_notices, index);
}
