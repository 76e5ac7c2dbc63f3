#include "monkey/Mischief.h"

#include "data/player/Status.h"
#include "engine/core/Text.h"
#include "monkey/Dice.h"
#include "protocol/MessageId.h"

namespace mischief {
namespace {

struct Command {
    int weight;
    const char* format;
    int (*number)(Dice&) = nullptr;
};

int between(Dice& dice, MessageId first, MessageId last) {
    // Both ends can come up. The last must not lie before the first, or the dice would get a count
    // of zero or less.
    return static_cast<int>(first) + dice.below(static_cast<int>(last) - static_cast<int>(first) + 1);
}

int anyReason(Dice& dice) {
    constexpr int kReasons[] = {20004, 20005, 20006, 20007, 20008, 20009, 20010, 20011,
                                20013, 20014, 20019, 20023, 20025, 20028, 12345};
    return dice.among(kReasons);
}

int gamePush(Dice& dice) {
    return between(dice, MessageId::NotifyChat, MessageId::NotifyRandomEventStatus);
}

int connectionPush(Dice& dice) {
    return between(dice, MessageId::NotifyConcurrentLogin, MessageId::NotifyShutdown);
}

int someBytes(Dice& dice) {
    // From 1 to 2048, with the short lengths favoured.
    return dice.magnitude(11);
}

int someResource(Dice& dice) {
    return Status::Gold + dice.below(Status::Militia - Status::Gold + 1);
}

int someMillis(Dice& dice) {
    // Whole seconds, from 1 to 1024.
    return 1000 * dice.magnitude(10);
}

const Command kNews[] = {
    {8, "status %d 50000", someResource},
    {2, "status %d 0", someResource},
    {2, "status stamina 100"},
    {2, "troop 201 300 20"},
    {3, "finish-orders"},
    {2, "attack %d", someMillis},
    {1, "rally %d", someMillis},
    {1, "lair"},
    {1, "king"},
    {1, "wonder Mordred"},
    {1, "alliance leader"},
    {1, "alliance member"},
    {1, "alliance none"},
    {1, "prisoner Gwen"},
    {2, "chat kingdom Mordred \"100%%s sure\""},
    {2, "chat alliance Aldric Hello"},
};

// The weights add up to 235. A draw of 84 passes the first entry, which leaves 24, and stops at
// the second, whose weight is 25. With calm among them, trouble can also end in the middle of
// play.
const Command kFaults[] = {
    {60, "fail -1 %d", anyReason},
    {25, "truncate -1 %d", someBytes},
    {12, "stall -1"},
    {6, "release"},
    {6, "stamp"},
    {8, "close"},
    {8, "close-on -1"},
    {15, "cut %d", someBytes},
    {3, "split %d", someBytes},
    {2, "refuse 1"},
    {20, "calm"},
    {60, "push %d", gamePush},
    {6, "push %d 00000001", gamePush},
    {1, "push %d", connectionPush},
    {3, "login-queue %d", [](Dice& dice) { return dice.below(2); }},
};

std::string spell(const Command& command, Dice& dice) {
    // The entries without a function have no place for a number, so their 0 goes unused.
    return formatText(command.format, command.number ? command.number(dice) : 0);
}

} // namespace

std::string news(Dice& dice) {
    return spell(dice.byWeight(kNews), dice);
}

std::string fault(Dice& dice) {
    return spell(dice.byWeight(kFaults), dice);
}

} // namespace mischief
