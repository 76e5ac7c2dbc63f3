#pragma once
/// Turns an entry of a sound manifest into samples.

#include "tools/content/Manifest.h"

namespace content {

inline constexpr int kSampleRate = 32000;

/// One channel, between -1 and 1. What rings past the end of a loop is heard at its start, so the seam is silent.
std::vector<float> synthesize(const Entry& entry, Problems& problems);

} // namespace content
