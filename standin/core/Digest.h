#pragma once
/// File digests and salted password hashes.

#include <string>
#include <string_view>

namespace standin {

/// 32 lower-case hexadecimal digits.
std::string md5(std::string_view bytes);

/// Twelve characters that nobody can guess, whatever the seed of the game's dice.
std::string randomPassword();
/// "salt:hash", with a fresh salt.
std::string hashPassword(std::string_view password);
bool matchesHash(std::string_view password, std::string_view saltedHash);

} // namespace standin
