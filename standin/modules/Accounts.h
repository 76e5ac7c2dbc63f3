#pragma once
/// Looking up accounts, for the modules that change them.

#include "standin/state/Player.h"

namespace standin {

/// The player on a server whose account has `value`, which must not be empty, in that field.
Player* findAccount(int serverId, std::string Account::*field, const std::string& value);
bool isPasswordOf(const Account& account, const std::string& password);
/// The user name of an account without an e-mail address.
std::string guestName(const Player& player);

} // namespace standin
