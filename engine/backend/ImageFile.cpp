/*
 * Reads image files into bitmaps of premultiplied ARGB pixels and writes bitmaps out as PNG files.
 * Measuring tries the first bytes of a PNG and decodes the whole file only when they do not match;
 * either way the size has to pass the same limits. Callers learn of a failure from the result,
 * while its cause goes to the log.
 */
#include "engine/backend/ImageFile.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstring>
#include <fstream>
#include <memory>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The signature, the chunk length and the chunk name take 16 bytes, so the two numbers follow
// without padding and one read of 24 bytes fills the struct.
std::optional<Size> sizeInPngHeader(const std::string& path) {
    constexpr char kStart[] = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR";
    struct {
        std::array<char, sizeof kStart - 1> start;
        Uint32 width;
        Uint32 height;
    } header{};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    if (std::memcmp(header.start.data(), kStart, header.start.size()) != 0) return std::nullopt;
    return Size{static_cast<float>(SDL_SwapBE32(header.width)), static_cast<float>(SDL_SwapBE32(header.height))};
}

bool checkSize(Size size, const std::string& path) {
    if (size.width >= 1 && size.height >= 1 && size.width <= kMaxTextureSide && size.height <= kMaxTextureSide)
        return true;
    logLine("bad image: %s measures %.0f x %.0f", path.c_str(), size.width, size.height);
    return false;
}

} // namespace

std::optional<Size> images::measure(const std::string& path) {
    // A PNG whose header gives a size out of range ends here; it is not decoded for a second
    // opinion.
    if (const auto size = sizeInPngHeader(path)) return checkSize(*size, path) ? size : std::nullopt;
    const Bitmap bitmap = decode(path);
    if (bitmap.empty()) return std::nullopt;
    return Size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
}

Bitmap images::decode(const std::string& path) {
    const Surface loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    const Surface argb(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr,
                       SDL_FreeSurface);
    if (!argb) {
        logLine("bad image: %s: %s", path.c_str(), SDL_GetError());
        return {};
    }
    if (!checkSize({static_cast<float>(argb->w), static_cast<float>(argb->h)}, path)) return {};
    Bitmap bitmap(argb->w, argb->h);
    // Colours are scaled by alpha, so half-transparent white 80FFFFFF becomes 80808080. The
    // surface's rows may be padded, the bitmap's are not.
    SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * 4);
    return bitmap;
}

bool images::savePng(const Bitmap& bitmap, const std::string& path) {
    // The surface borrows the bitmap's pixels, and its format ignores their top byte, so alpha
    // does not reach the file.
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(bitmap.pixels.data()),
                                                          bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                                          SDL_PIXELFORMAT_RGB888),
                       SDL_FreeSurface);
    if (view && IMG_SavePNG(view.get(), path.c_str()) == 0) return true;
    logLine("cannot write %s: %s", path.c_str(), SDL_GetError());
    return false;
}
