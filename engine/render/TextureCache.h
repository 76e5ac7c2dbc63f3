/// The textures of image files, by file name.
#pragma once

#include "engine/render/Texture.h"

#include <string>
#include <unordered_map>

class TextureCache {
public:
    static TextureCache& shared();

    /// The cached texture, loaded first if need be. A missing or unreadable file is logged and gives null.
    Texture* addImage(const std::string& fileName);
    /// The cached texture or null; loads and logs nothing.
    Texture* find(const std::string& fileName) const;
    /// As `find`, for an image that ought to be loaded: its absence is logged.
    Texture* require(const std::string& fileName) const;
    /// Sprites that show the texture keep it.
    void remove(const std::string& fileName) { m_textures.erase(fileName); }
    /// For when the graphics device may have lost its memory. Covers text and render textures too.
    void reloadAll() { Texture::dropDeviceCopies(); }

private:
    std::unordered_map<std::string, Ref<Texture>> m_textures;
};
