#pragma once
/// What every message is written with: the ids, the reasons, and the blocks of fields that many messages share.
/// No block stores anything once the buffer is bad. A block that only one module uses lives in that module's folder.

#include "data/Decoding.h"
#include "data/orders/PendingOrder.h"
#include "data/player/Notice.h"
#include "data/player/Player.h"
#include "data/player/Reward.h"
#include "protocol/MessageId.h"
#include "protocol/Reason.h"
#include "yk/network/YkProtocol.h"

class TroopParam;

/// The logins and the resource check carry this word, whose meaning only the server knows.
constexpr int kClientConstant = 1;

/// The record or, if it is missing, one that ends with the frame. Its fields must be read all the same, or the rest of
/// the message would be out of step.
template <class Record>
Record* orThrowaway(Record* record) {
    return record ? record : makeTemporary<Record>();
}

// The signed-in player and their hero; never null.
Player* ownPlayer();
Hero* ownHero();

/// A record's 32-bit id as a request carries it: -1 for none.
int idOf(const auto& record) {
    return record ? static_cast<int>(record->getId()) : -1;
}

/// Reads the field that the setter takes and hands it to the record, which may be null.
template <class Record, class Value>
void readField(YkSocketBuffer* buffer, std::type_identity_t<Record>* record, void (Record::*set)(Value)) {
    Value value{};
    buffer->readInto(value);
    if (record && !buffer->isBad()) (record->*set)(std::move(value));
}

template <class Value>
void readPlayerField(YkSocketBuffer* buffer, void (Player::*set)(Value)) {
    readField(buffer, ownPlayer(), set);
}

/// Reads how long something has left, and stores the client time at which it ends.
void readPlayerDeadline(YkSocketBuffer* buffer, void (Player::*set)(int64_t));

/// The new value of one of the player's resources or counters.
void readStatus(YkSocketBuffer* buffer);
void readStatuses(YkSocketBuffer* buffer, int count);
/// The new count of one of the player's items.
void readItemStatus(YkSocketBuffer* buffer);
/// What the player really has of the item or resource that was lacking.
void readMissingCost(YkSocketBuffer* buffer);

Ref<NoticeGroup> applyNotices(YkSocketBuffer* buffer);
/// The same behind a flag; null if that is not set.
Ref<NoticeGroup> applyOptionalNotices(YkSocketBuffer* buffer);

void writeTroops(YkSocketBuffer* buffer, const std::vector<Ref<TroopParam>>& troops);
/// The new counts of one troop, which the player need not have yet.
void readTroopState(YkSocketBuffer* buffer);
/// Which troop the player has too few of, and its real counts. Null if the player has none of that kind.
TroopData* readShortTroop(YkSocketBuffer* buffer);

/// Brings the player's order of the same id up to date, or adds the received one. Returns the one now held.
PendingOrder* mergeOrder(PendingOrder* received);
