/// A text broken into lines and measured. Labels with the same text and style share one, and with it one texture.
#pragma once

#include "engine/render/Texture.h"

#include <memory>
#include <string>

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
    std::string fontName; ///< an unknown name falls back to the engine's fonts
    float fontSize = 12;  ///< in points
    /// Width 0: no wrapping, as wide as the text. Height 0: wraps and grows. With both given, a text that would
    /// overflow is set in a smaller font, and only at the smallest readable size ends in an ellipsis.
    Size box;
    HAlign horizontal = HAlign::Center;
    VAlign vertical = VAlign::Top;
};

class ShapedText;

class TextLayout final : public Object {
public:
    static Ref<TextLayout> get(const std::string& text, const TextStyle& style);

    /// Use `get`, which shares.
    TextLayout(std::string key, const std::string& text, const TextStyle& style);
    ~TextLayout() override;

    Size getSize() const;
    /// The font size after shrinking to fit.
    float getFontSize() const;
    int getLineCount() const;
    /// Whether the end of the text had to give way to an ellipsis.
    bool isCutShort() const;

    /// Draws the text over the box from the origin to `getSize`, on whole pixels unless scaled or turned.
    void draw(DrawList& list, const Transform& toWorld, Color color);

private:
    struct Raster {
        Ref<Texture> texture;
        Rect box;                 ///< what the texture covers, y up
        float pixelsPerPoint = 0; ///< the density that it was made for
    };

    Raster makeRaster(float pixelsPerPoint) const;

    std::string m_key;
    std::shared_ptr<const ShapedText> m_shaped;
    Raster m_plain;
    Raster m_enlarged; ///< at twice the density, for labels under an ancestor that magnifies them
};
