#pragma once
/// The client's own files in the writable directory, which it shares with the downloads.

#include <string_view>

namespace own_files {

constexpr const char* kAccounts = "accounts.xml";
constexpr const char* kAccountsKey = "accounts.key";
constexpr const char* kLog = "valdrune.log";
/// For whatever else a host keeps.
constexpr const char* kHostFolder = "host";

/// Whether a name that a server gives may be stored: it must stay inside the writable directory, and leave these files
/// and the settings alone. A refusal is logged.
bool admitsDownload(std::string_view name);

} // namespace own_files
