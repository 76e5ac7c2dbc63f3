/// A line of glyphs cut from one image in cells of a fixed size, anchored at its centre.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <string>

/// An image whose cells, row by row, show consecutive character codes.
struct CharMap {
    std::string fileName;
    int glyphWidth = 0;
    int glyphHeight = 0;
    int firstCode = 0;
};

class AtlasLabel : public Node {
public:
    /// Loads the image unless it is cached. A missing one is logged and draws nothing.
    explicit AtlasLabel(CharMap charMap);

    /// One glyph for each byte; a byte that the image lacks leaves a gap. Sets the content size.
    virtual void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    const CharMap& getCharMap() const { return m_charMap; }

    void draw(DrawList& list, const Transform& toWorld) override;

private:
    CharMap m_charMap;
    Ref<Texture> m_texture;
    std::string m_text;
};
