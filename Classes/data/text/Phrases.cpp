/*
 * Composes short display texts from numbers, text keys and names, with the countdown built on the
 * clock text.
 */
#include "data/text/Phrases.h"

#include "data/Arithmetic.h"
#include "data/text/StringResCache.h"
#include "yk/util/Utils.h"

std::string clockText(int64_t millis) {
    return Utils::Num2String(millis, YkNumberToStringMode::HourMinuteSecond);
}

std::string countdownText(std::string_view labelKey, int64_t endTime) {
    return tr(labelKey) + ":" + clockText(timeUntil(endTime));
}

std::string nameWithLevel(std::string_view name, int64_t level) {
    // The name is an argument, so a percent sign in it is not read as a format.
    return formatText("%s Lv%d", name, level);
}
