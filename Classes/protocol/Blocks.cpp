/*
 * Reads and writes the field blocks that messages share, mostly storing what is read straight in
 * the signed-in player. Fields have no markers, so each function must consume exactly what the
 * sender wrote, in that order.
 */
#include "protocol/Blocks.h"

#include "data/Arithmetic.h"
#include "data/hero/Hero.h"
#include "data/troops/TroopData.h"
#include "data/troops/TroopParam.h"

Player* ownPlayer() {
    return orThrowaway(Player::getInstance());
}

Hero* ownHero() {
    return orThrowaway(ownPlayer()->getCurrentHero());
}

void readPlayerDeadline(YkSocketBuffer* buffer, void (Player::*set)(int64_t)) {
    // Read before the check, since only reading can reveal that the buffer has run out. The
    // remaining time becomes an end time on the client's clock.
    const int64_t remaining = buffer->readLongLong();
    if (!buffer->isBad()) (ownPlayer()->*set)(timeAfter(remaining));
}

void readStatus(YkSocketBuffer* buffer) {
    ownPlayer()->decodeStatus(buffer);
}

void readStatuses(YkSocketBuffer* buffer, int count) {
    for (int i = 0; i < count; ++i) readStatus(buffer);
}

void readItemStatus(YkSocketBuffer* buffer) {
    ownPlayer()->decodeItemStatus(buffer);
}

void readMissingCost(YkSocketBuffer* buffer) {
    const bool isItem = buffer->readFlag();
    if (isItem) {
        readItemStatus(buffer);
    } else {
        readStatus(buffer);
    }
}

Ref<NoticeGroup> applyNotices(YkSocketBuffer* buffer) {
    auto notices = makeRef<NoticeGroup>();
    notices->decode(buffer);
    return notices;
}

Ref<NoticeGroup> applyOptionalNotices(YkSocketBuffer* buffer) {
    return buffer->readFlag() ? applyNotices(buffer) : nullptr;
}

void writeTroops(YkSocketBuffer* buffer, const std::vector<Ref<TroopParam>>& troops) {
    // The count goes first so that the receiver knows how many pairs of id and amount follow.
    buffer->writeInt(static_cast<int>(troops.size()));
    for (const TroopParam* row : troops) {
        buffer->writeInt(idOf(row->getTroop()));
        buffer->writeInt(row->getAmount());
    }
}

void readTroopState(YkSocketBuffer* buffer) {
    if (const auto received = readRecord<TroopData>(buffer)) ownPlayer()->mergeTroopData(received);
}

TroopData* readShortTroop(YkSocketBuffer* buffer) {
    TroopData* held = ownPlayer()->getTroopData(buffer->readInt());
    if (held) readTroopState(buffer);
    return held;
}

PendingOrder* mergeOrder(PendingOrder* received) {
    if (PendingOrder* held = ownPlayer()->getPendingOrderById(received->getId())) {
        // Copies into the object already held, so that those who point to it see the new values.
        held->copy(received);
        return held;
    }
    ownPlayer()->addPendingOrder(received);
    return received;
}
