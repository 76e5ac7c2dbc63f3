/*
 * Formats numbers for labels, tells the client time, stores and hashes files, and measures, checks
 * and splits texts. The text checks walk UTF-8 from first byte to first byte with one shared
 * length function. The client time is the wall clock unless an arrival time is set for the thread;
 * nested scopes set it and put the earlier one back. A file from the socket buffer is read,
 * checked and stored before its version counts as reached.
 */
#include "yk/util/Utils.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "yk/network/YkSocketBuffer.h"

#include <openssl/evp.h>

#include <bit>

namespace Utils {
namespace {

// Compares with both signs of the threshold instead of negating the value, which would overflow
// for the smallest 64-bit number.
bool reaches(long long value, int64_t threshold) {
    return threshold != 0 && (value >= threshold || value <= -threshold);
}

double tenths(long long value) {
    return static_cast<float>(value) / 10.0;
}

/// How many bytes a character has, by its first.
size_t characterLength(char first) {
    // Continuation bytes have one leading one-bit, 0xFE and 0xFF seven and eight; they count as 1,
    // so a walk over malformed text still moves forward.
    const int leadingOnes = std::countl_one(static_cast<unsigned char>(first));
    return leadingOnes >= 2 && leadingOnes <= 6 ? static_cast<size_t>(leadingOnes) : 1;
}

bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

std::string Num2String(int64_t value, YkNumberToStringMode mode, int64_t thousandThreshold, int64_t millionThreshold) {
    using enum YkNumberToStringMode;
    const long long v = value;
    const std::string plus = v >= 0 ? "+" : "";
    switch (mode) {
    case HourMinuteSecond: return strFormat("%02lld:%02lld:%02lld", v / 3'600'000, v / 60'000 % 60, v / 1000 % 60);
    // Whole hours are dropped: 3,725,000 ms gives 02:05, where the mode above gives 01:02:05.
    case MinuteSecond: return strFormat("%02lld:%02lld", v / 60'000 % 60, v / 1000 % 60);
    case Abbreviated:
        // The integer division cuts first, so %.1f has nothing left to round up: 12,990,000 /
        // 100,000 is 129, shown as 12.9M.
        if (reaches(v, millionThreshold)) return strFormat("%.1fM", tenths(v / 100'000));
        if (reaches(v, thousandThreshold)) return strFormat("%.1fK", tenths(v / 100));
        return strFormat("%lld", v);
    case SignedAbbreviated:
        if (reaches(v, millionThreshold)) return plus + strFormat("%lldM", v / 1'000'000);
        if (reaches(v, thousandThreshold)) return plus + strFormat("%lldK", v / 1000);
        return plus + strFormat("%lld", v);
    case Percent: return strFormat("%lld%%", v / 10);
    case SignedPercent: return plus + Num2String(v, Percent);
    case DecimalPercent: return strFormat("%.1f%%", tenths(v));
    case SignedDecimalPercent: return plus + Num2String(v, DecimalPercent);
    case Text: logFailedAssertion("wrong mode"); break;
    }
    return {};
}

std::string Num2String(int64_t value) {
    return Num2String(value, YkNumberToStringMode::Abbreviated, 1000, 1'000'000);
}

namespace {

/// Set only on the thread that reads a message; the receive thread stamps arrivals by the wall clock.
thread_local std::optional<int64_t> t_arrival;

} // namespace

int64_t currentTimeMillis() {
    return t_arrival.value_or(wallMillis());
}

// The outer time is saved even without an arrival; such a scope changes nothing, and its end
// restores the same value.
ArrivalClock::ArrivalClock(std::optional<int64_t> arrival) : m_outer(t_arrival) {
    if (arrival) t_arrival = arrival;
}

ArrivalClock::~ArrivalClock() {
    t_arrival = m_outer;
}

std::optional<std::string> getFileData(const std::string& fileName) {
    return files::read(fileName, files::IfMissing::StaySilent);
}

std::optional<std::string> md5File(const std::string& fileName) {
    const auto bytes = getFileData(fileName);
    std::array<unsigned char, 16> digest;
    if (!bytes || !EVP_Digest(bytes->data(), bytes->size(), digest.data(), nullptr, EVP_md5(), nullptr))
        return std::nullopt;
    std::string digits;
    for (const unsigned char byte : digest) digits += strFormat("%02x", byte);
    return digits;
}

bool unpackageFileData(YkSocketBuffer* buffer, int& version, const std::string& fileName) {
    const int offered = buffer->readInt();
    if (offered <= version) return false;
    const std::string_view bytes = buffer->read(buffer->readInt());
    // Checked after both reads and before anything is written, so a failed read leaves the stored
    // file and the version as they were.
    if (buffer->isBad() || !files::staysInsideFolder(fileName)) return false;
    if (!files::replace(files::writablePath() + fileName, bytes)) return false;
    // Set only once the file is stored: after a failure the same offer still counts as newer.
    version = offered;
    return true;
}

int textlen(std::string_view text) {
    int characters = 0;
    for (size_t at = 0; at < text.size(); at += characterLength(text[at])) ++characters;
    return characters;
}

bool isAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return characterLength(c) == 1; });
}

bool hasSpecialChar(std::string_view text) {
    for (size_t at = 0; at < text.size(); at += characterLength(text[at])) {
        const auto first = static_cast<unsigned char>(text[at]);
        if (characterLength(text[at]) > 3 || first <= 0x1F || first == 0x7F || first == '[' || first == ']')
            return true;
    }
    return false;
}

bool isEmail(std::string_view text) {
    const auto isAllowed = [](char c) { return isLetterOrDigit(c) || c == '-' || c == '_' || c == '.' || c == '@'; };
    return !text.empty() && isLetterOrDigit(text.front()) && std::ranges::all_of(text, isAllowed)
           && std::ranges::count(text, '@') == 1 && text.find('.', text.find('@')) != text.npos && text.back() != '.';
}

std::vector<std::string> splitString(std::string_view text, std::string_view separator) {
    // An empty separator would be found at 0 and removed without shortening the text, so the loop
    // below would never end.
    if (!verify(!separator.empty(), "empty separator")) return {};
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size()))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::map<std::string, std::string> getParamsFromUrl(std::string_view url) {
    const size_t query = url.find('?');
    std::map<std::string, std::string> params{{"original_url", std::string(url.substr(0, query))}};
    if (query == url.npos) return params;
    for (const std::string& pair : splitString(url.substr(query + 1), "&")) {
        // Splits at the first equals sign only, so a=1=2 gives a the value 1=2. A name without one
        // gets an empty value, and a repeated name keeps its last.
        const size_t equals = pair.find('=');
        params[pair.substr(0, equals)] = equals == pair.npos ? "" : pair.substr(equals + 1);
    }
    return params;
}

} // namespace Utils
