#pragma once

#include "engine/core/Object.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class YkSocketBuffer;

/// How a label shows its number.
enum class YkNumberToStringMode {
    HourMinuteSecond = 0,     ///< milliseconds as 01:02:05
    MinuteSecond = 1,         ///< milliseconds as 02:05
    Text = 2,                 ///< not a number
    Abbreviated = 3,          ///< 999, 1.9K, 12.3M
    SignedAbbreviated = 4,    ///< +999, +1K, -12M
    Percent = 5,              ///< per mille as 12%
    SignedPercent = 6,        ///< per mille as +12%
    DecimalPercent = 7,       ///< per mille as 12.5%
    SignedDecimalPercent = 8, ///< per mille as +12.5%
};

/// Numbers, texts and files. The helpers that place and find nodes are in "yk/util/Layout.h".
namespace Utils {

/// Abbreviations start at the two thresholds; 0 switches that step off. They cut, and never round.
std::string Num2String(int64_t value, YkNumberToStringMode mode, int64_t thousandThreshold = 0,
                       int64_t millionThreshold = 0);
/// Abbreviated from a thousand and from a million.
std::string Num2String(int64_t value);

/// The client clock in milliseconds; while a message is read on this thread, the moment at which it arrived.
int64_t currentTimeMillis();

/// While one lives, `currentTimeMillis` on its thread stands at the moment a message arrived. What the message says
/// was true then: a remaining time ends and an elapsed one began from then, and a rate that it changes changes then,
/// however long the message waited for the main thread (in the background, that can be hours). Scopes nest.
class ArrivalClock {
public:
    explicit ArrivalClock(std::optional<int64_t> arrival);
    ~ArrivalClock();
    ArrivalClock(const ArrivalClock&) = delete;
    ArrivalClock& operator=(const ArrivalClock&) = delete;

private:
    std::optional<int64_t> m_outer;
};

/// The file's bytes, found along the search paths. A missing file is not logged.
std::optional<std::string> getFileData(const std::string& fileName);
/// 32 lower-case hexadecimal digits.
std::optional<std::string> md5File(const std::string& fileName);
/// Reads a version and, if it is newer than `version`, a file that it stores in the writable directory; `version`
/// then becomes the new one.
bool unpackageFileData(YkSocketBuffer* buffer, int& version, const std::string& fileName);

/// The number of UTF-8 characters; one that is cut short counts as one.
int textlen(std::string_view text);
bool isAscii(std::string_view text);
/// Control characters, square brackets and characters of more than three bytes.
bool hasSpecialChar(std::string_view text);
bool isEmail(std::string_view text);
/// Keeps empty pieces, so there is always one more piece than there are separators.
std::vector<std::string> splitString(std::string_view text, std::string_view separator);
/// The query's pairs, and under "original_url" what stands before the query.
std::map<std::string, std::string> getParamsFromUrl(std::string_view url);

/// Where `object` belongs in a sorted array. `a.compare(b)` is below, at or above 0 as a sorts before, with or after b.
template <class T>
auto placeInSortArray(const std::vector<Ref<T>>& array, const T* object, bool descending) {
    return std::ranges::partition_point(array, [&](const Ref<T>& element) {
        const auto order = element->compare(*object);
        return descending ? order > 0 : order < 0;
    });
}

template <class T>
void addToSortArray(std::vector<Ref<T>>& array, T* object, bool descending) {
    array.emplace(placeInSortArray(array, object, descending), object);
}

/// The index of an equal element, or -1.
template <class T>
int findInSortArray(const std::vector<Ref<T>>& array, const T* object, bool descending) {
    const auto place = placeInSortArray(array, object, descending);
    return place != array.end() && (*place)->compare(*object) == 0 ? static_cast<int>(place - array.begin()) : -1;
}

/// The first element that the predicate accepts, or null.
template <class T>
T* findFirst(const std::vector<Ref<T>>& array, auto&& accepts) {
    for (T* element : array)
        if (accepts(element)) return element;
    return nullptr;
}

template <class T>
T* getById(const std::vector<Ref<T>>& array, auto id) {
    return findFirst(array, [&](const T* element) { return element->getId() == id; });
}

/// The element at an index that came from outside; 0, null or empty if there is none.
template <class T>
T elementOrZero(const std::vector<T>& list, int64_t index) {
    return index >= 0 && index < std::ssize(list) ? list[static_cast<size_t>(index)] : T{};
}

/// The same for a list by level, tier or day, which count from 1.
template <class T>
T entryNumbered(const std::vector<T>& list, int number) {
    return elementOrZero(list, int64_t{number} - 1);
}

/// A uniformly chosen element; 0, null or empty if there is none.
template <class T>
T randomElement(const std::vector<T>& list) {
    return elementOrZero(list, randomBelow(static_cast<int>(list.size())));
}

/// The same, taken out of the list, whose order changes.
template <class T>
T takeRandomElement(std::vector<T>& list) {
    if (list.empty()) return T{};
    std::swap(list[static_cast<size_t>(randomBelow(static_cast<int>(list.size())))], list.back());
    T taken = std::move(list.back());
    list.pop_back();
    return taken;
}

} // namespace Utils
