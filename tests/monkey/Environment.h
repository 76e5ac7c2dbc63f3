#pragma once

#include "engine/core/Text.h"

#include <cstdlib>

/// The seeds and lengths that CI uses, unless the environment names others.
inline int numberFromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? parseNumber<int>(value).value() : fallback;
}
