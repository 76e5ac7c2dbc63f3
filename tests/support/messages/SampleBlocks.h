#pragma once
/// The bytes of the blocks that messages are made of.

#include "support/Wire.h"

namespace sample {

/// A plain number is 32 bits wide, a literal is a string, and a `Wire` stands for itself.
struct Field {
    Field(int number) : wire(Wire().i32(number)) {}
    Field(const char* text) : wire(Wire().str(text)) {}
    Field(Wire block) : wire(std::move(block)) {}
    Wire wire;
};
using Fields = std::initializer_list<Field>;

Wire fields(Fields all);
Wire i64(int64_t number);

// Status updates.
Wire gold(int amount);
Wire food(int amount);
Wire silver(int amount);
Wire ore(int amount);
Wire militia(int amount);
Wire energy(int amount);
/// An item status of the casino chip.
Wire chips(int amount);

/// A notice group: 60 gold gained, which makes that many.
Wire goldNotices(int amount);
/// A list of one reward.
Wire rewards();
Wire heroProgress(int level, int exp, int skillPoints);
/// A list of one troop record, of the warrior.
Wire warriors(int amount, int wounded, int away);
Wire gear(int id, int gearId, int quality, bool isWorn = false, int gem = -1);
Wire offer(int id, bool isPurchased);
/// A blackjack hand of a 5 and a 6 against a 9.
Wire game(int id);
/// The starting state of a run, with one enemy on one floor.
Wire run(int morale);

Wire summary(int id, const char* nickname);
Wire contact(int id, const char* nickname);
Wire chatLine(int senderId, const char* text);

/// What a timed order of any type starts with.
Wire orderHead(int type, int id, int remaining);
/// The farm's way to level 2.
Wire farmOrder(int id, int remaining);
Wire march(int id, int ownerId);
/// The request for help with order 31 of player 8, who has had 1 of 5 helps.
Wire helpOrder();
/// An army that camps at (3, 4).
Wire campedArmy();

Wire allianceHeader(const char* name);
/// One war, two applications and three gifts.
Wire allianceStatus();
/// Players 7, 8 and 9, of whom 7 leads; the chancellors are 7 and the given one.
Wire allianceMembers(int chancellorId);
Wire allianceListEntry();

/// The record of player 7, who has a little of everything.
Wire loginRecord(const char* account = "1#ada");

} // namespace sample
