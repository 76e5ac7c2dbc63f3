#pragma once

#include <cstdint>

// The one random generator, the 48-bit one of POSIX. Main thread only.

void seedRandom(int64_t seed);
/// Seeds the generator and makes it ignore every later `seedRandom`, so that a run repeats.
void pinRandomSeed(int64_t seed);

/// From 0 to 2^31 - 1.
int randomNumber();
/// From 0 to `count` - 1; 0 if `count` is not positive.
int randomBelow(int count);
/// From 0 up to, but not including, 1.
float randomFraction();
/// One draw times 2^-31 in single precision: from 0 up to 1, which the largest draws round to.
float randomSingle();
/// trunc(`count` × `randomSingle()`), a product that rounds up to `count` counting as 0; 0 if `count` is not positive.
int randomSingleBelow(int count);
