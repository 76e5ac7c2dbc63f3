#pragma once
/// What the server's side does to the monkey, as commands of the stand-in.

#include <string>

class Dice;

namespace mischief {

/// Something that may happen to any player on a good day: an attack, a mail, a windfall.
std::string news(Dice& dice);
/// A cut line, a stall, a short or failed reply, or a push out of the blue.
std::string fault(Dice& dice);

} // namespace mischief
