#pragma once
/// Delivering mail.

#include "standin/state/Player.h"

namespace standin {

/// Files a mail as the newest of the box it belongs in. Rivals read none.
void deliver(Player& reader, Mail mail);
int unreadIn(const Player& player, Mailbox box);
void updateMailBadge(Player& player);

inline std::string valueText(const std::string& text) {
    return text;
}
inline std::string valueText(Amount number) {
    return std::to_string(number);
}
inline std::string valueText(Cell cell) {
    return std::to_string(cell.row) + ',' + std::to_string(cell.column);
}

/// A system mail whose content lists the values that the client fills into its own wording.
template <class... Values>
void notify(Player& reader, Usage usage, const Values&... values) {
    std::string content;
    ((content += ',' + valueText(values)), ...);
    deliver(reader, {.usage = usage, .content = content.erase(0, 1)});
}

} // namespace standin
