/*
 * Keeps one texture per image file name, shared by all who ask. Adding an image only measures the
 * file; decoding waits until the texture is painted.
 */
#include "engine/render/TextureCache.h"

#include "engine/backend/ImageFile.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::addImage(const std::string& fileName) {
    if (Texture* cached = find(fileName)) return cached;
    const auto path = files::resolve(fileName);
    if (!path) {
        logLine("missing image: %s", fileName.c_str());
        return nullptr;
    }
    const auto size = images::measure(*path);
    // Failures are not cached, so a later call tries the file again.
    if (!size) return nullptr;
    // The callback keeps its own copy of the resolved path and decodes the file anew at each call.
    return m_textures[fileName] = makeRef<Texture>(fileName, *size, [path = *path] { return images::decode(path); });
}

Texture* TextureCache::find(const std::string& fileName) const {
    const auto found = m_textures.find(fileName);
    return found == m_textures.end() ? nullptr : found->second.get();
}

Texture* TextureCache::require(const std::string& fileName) const {
    Texture* texture = find(fileName);
    if (!texture) logLine("missing image: %s is not loaded", fileName.c_str());
    return texture;
}
