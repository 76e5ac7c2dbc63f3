/// One named picture of a sprite sheet.
#pragma once

#include "engine/render/Texture.h"

#include <string>

class SpriteFrame final : public Object {
public:
    SpriteFrame(std::string name, Texture* texture, Rect rect, Point offset, Size originalSize)
        : m_name(std::move(name)), m_texture(texture), m_rect(rect), m_offset(offset), m_originalSize(originalSize) {}

    const std::string& getName() const { return m_name; }
    Texture* getTexture() const { return m_texture; }
    /// The stored pixels within the texture (y down).
    const Rect& getRect() const { return m_rect; }
    /// Where the stored pixels' lower-left corner lies in the untrimmed picture (y up).
    Point getOffset() const { return m_offset; }
    /// The size before transparent margins were trimmed away.
    Size getOriginalSize() const { return m_originalSize; }

private:
    std::string m_name;
    Ref<Texture> m_texture;
    Rect m_rect;
    Point m_offset;
    Size m_originalSize;
};
