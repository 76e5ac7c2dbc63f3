#pragma once
/// Protects saved passwords with AES-256-GCM under a random key that only this installation has.

#include <optional>
#include <string>
#include <string_view>

namespace vault {

/// Whether a saved value has the form that `protect` gives it. Any other value is an old password in clear.
bool isProtected(std::string_view saved);

/// A different text on every call. Creates the key on first use; none, after a log line, if it cannot be stored.
std::optional<std::string> protect(std::string_view password);

/// None if the value was damaged or protected under another key.
std::optional<std::string> reveal(std::string_view saved);

} // namespace vault
