/*
 * Builds the byte blocks that stand in for server data by joining numbers, strings and smaller
 * blocks in wire order. Small status blocks nest in larger ones, up to the full login record. The
 * functions keep no state and return a new Wire on each call. Order and width of the values are
 * the whole contract: one number too many, or a 32-bit value where 64 bits are due, shifts
 * everything read after it.
 */
#include "support/messages/SampleBlocks.h"

namespace sample {

// Appends the blocks from left to right without any separator or length, so a list needs its count
// written as a value of its own. A literal 0 picks the int constructor of Field, not the string
// one, because int is the exact match.
Wire fields(Fields all) {
    Wire wire;
    for (const Field& field : all) wire.add(field.wire);
    return wire;
}

// clang-format off
Wire i64(int64_t number) { return Wire().i64(number); }

// Gold goes out as 32 bits, while the four stocks below need 64.
Wire gold(int amount)    { return fields({800000, amount}); }
Wire food(int amount)    { return fields({800001, i64(amount)}); }
Wire silver(int amount)  { return fields({800002, i64(amount)}); }
Wire ore(int amount)     { return fields({800003, i64(amount)}); }
Wire militia(int amount) { return fields({800004, i64(amount)}); }
// The amount is 32 bits wide here and a 64-bit time follows it.
Wire energy(int amount)  { return fields({800006, amount, i64(0)}); }
Wire chips(int amount)   { return fields({100, amount}); }

Wire goldNotices(int amount)                           { return fields({1, 0, i64(60), gold(amount)}); }
// The count 1, then kind 2, which is an item, its id 100 and the amount 5.
Wire rewards()                                         { return fields({1, 2, 100, 5}); }
Wire heroProgress(int level, int exp, int skillPoints) { return fields({level, i64(exp), skillPoints}); }
Wire warriors(int amount, int wounded, int away)       { return fields({1, 201, amount, wounded, away}); }
// The bool turns into an int on its way into Field, so it takes up 32 bits like the other flags.
Wire offer(int id, bool isPurchased)                   { return fields({id, isPurchased, 100, 800000, i64(25), 5001}); }
Wire game(int id)                                      { return fields({i64(id), 0, 0, 9, 2, 1, 5, 2, 6, 0, 2, 100, 5}); }

Wire summary(int id, const char* nickname)    { return fields({i64(id), -1, nickname, "us", 0, 30, 40, 1, 1, 0}); }
Wire contact(int id, const char* nickname)    { return fields({summary(id, nickname), "Owls", i64(900)}); }
Wire chatLine(int senderId, const char* text) { return fields({contact(senderId, "Bo"), text}); }

// The remaining time varies, while the second time stays at 9000. A caller appends what its order
// type needs.
Wire orderHead(int type, int id, int remaining) { return fields({type, id, i64(remaining), i64(9000), 0}); }
Wire farmOrder(int id, int remaining)           { return fields({orderHead(0, id, remaining), 4, 2}); }
Wire helpOrder()                                { return fields({0, 31, summary(8, "Bo"), 1, 5, 4, 2}); }
Wire campedArmy()                               { return fields({10, 10, 1, 1, 3, 3, 4, 1, summary(7, "Ada"), 1}); }

Wire allianceHeader(const char* name) { return fields({i64(9), 1, name, "Hoot", 3, 1, i64(0), 0, i64(0)}); }
Wire allianceStatus()                 { return fields({1, 2, 3}); }
Wire allianceListEntry()              { return fields({i64(12), 1, "Larks", 1, 1, summary(8, "Bo"), 3, 0, i64(0)}); }
// clang-format on

Wire gear(int id, int gearId, int quality, bool isWorn, int gem) {
    return fields({id, gem, -1, -1, gearId, quality, /*bonus chance*/ 100, /*rune*/ -1, isWorn});
}

// Nested from the inside out: one enemy on a floor, one floor in the run, each after its count.
// The negative morale next to the morale is what a report later sends back as 30 and -30.
Wire run(int morale) {
    const Wire enemy = fields({1, /*skills*/ 0, /*power*/ i64(10), /*armor*/ 0, /*type*/ 1, /*exp*/ i64(5)});
    const Wire floor = fields({/*flags, crystals, pickups*/ 0, 0, 0, 0, 0, /*scrolls*/ 0, 1, enemy});
    return fields({1, 2, 3, 4, 5, 6, 7, i64(morale), i64(-morale), /*mana*/ 3, /*skills*/ 0, rewards(), 1, floor});
}

// Leads from 10, 20, the player's place in the login record, to 3, 4, where campedArmy() stands.
// The order type is 3.
Wire march(int id, int ownerId) {
    return fields({orderHead(3, id, 9000), /*attack*/ 2, 10, 20, 3, 4, i64(0), i64(4000), i64(1000), i64(4000),
                   /*server status*/ 0, /*load*/ i64(0), 201, summary(ownerId, "Ada")});
}

// The members come first, then the leader's id and the list of chancellors. Only ids 7 to 9 refer
// to a listed member, so allianceMembers(9) makes 7 and 9 chancellors.
Wire allianceMembers(int chancellorId) {
    Wire wire = fields({3});
    for (const int id : {7, 8, 9}) wire.add(fields({summary(id, "Member"), i64(0), i64(0), i64(0)}));
    return wire.add(fields({i64(7), 2, i64(7), i64(chancellorId)}));
}

// This is the state from which the expected changes in the rows are counted, so a changed number
// here can add or remove entries in many of them. The order of the blocks in the return statement
// is the order on the wire.
Wire loginRecord(const char* account) {
    const Wire identity = fields({i64(7), account, "Ada", "secret", "us", 10, 20});
    const Wire stocks = fields({i64(100), i64(100), i64(100), i64(100), /*workers*/ 1, 1, 1, 1});
    const Wire counters = fields({/*energy*/ 10, i64(0), /*stamina*/ 10, i64(0), /*gold*/ 500, /*dust*/ i64(70),
                                  /*charged*/ 0, /*troop size*/ 100, 0, /*healing*/ i64(0), /*essences*/ 0, 0});
    // Gear 1 is worn, 2 and 3 are not; craft 10 has 8 pieces. The gear rows rely on these ids.
    const Wire forge = fields({3, gear(1, 10, 1, true), gear(2, 20, 1), gear(3, 11, 1), /*crafts*/ 1, 10, 8});
    const Wire badges = fields({0, 0, 0, 0, 0, 0, 0});
    const Wire hero = fields({1, /*portrait*/ 1, /*captured*/ 1, i64(500), heroProgress(3, 10, 2), /*skills*/ 1, 0, 1});
    const Wire social = fields({/*blocked*/ 1, i64(66), /*alliance*/ i64(9), /*last lines*/ 0, 0});
    const Wire tallies = fields({/*daily reward*/ 1, 1, 0, 0, /*title*/ 2, /*chips*/ i64(0), 4, "fb-ada", 0, 0, 0, 0});
    // Order 21 is a building order and order 22 a march of the player's own; rows use these two
    // ids to tell the order types apart.
    const Wire city = fields({1, chips(50), /*buildings*/ 2, 0, 1, 4, 1, 2, farmOrder(21, 9000), march(22, 7)});
    const Wire shield = fields({1, 34, 0, 0, i64(9000)});
    return fields({identity,
                   stocks,
                   counters,
                   forge,
                   badges,
                   hero,
                   social,
                   /*shutdown*/ i64(0),
                   tallies,
                   city,
                   shield,
                   /*researches*/ 0,
                   warriors(20, 5, 0),
                   /*quests*/ 0,
                   0,
                   /*events*/ 0,
                   1,
                   /*campaigns*/ 1,
                   1,
                   0,
                   1});
}

} // namespace sample
