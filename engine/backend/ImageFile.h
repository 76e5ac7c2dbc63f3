/// Reading and writing image files. Paths are full paths.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"

#include <optional>
#include <string>

namespace images {

/// The size in pixels; of a PNG, from its header alone. None, with a log line, when the file is no usable image.
std::optional<Size> measure(const std::string& path);
/// Empty, with a log line, when the file cannot be decoded.
Bitmap decode(const std::string& path);
/// Writes an opaque PNG. A failure is logged.
bool savePng(const Bitmap& bitmap, const std::string& path);

} // namespace images
