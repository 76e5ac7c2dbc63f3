/// A number or short text drawn from a digit image, scaled to the height of its box and aligned within it.
#pragma once

#include "engine/render/TextLayout.h"
#include "engine/widgets/AtlasLabel.h"
#include "yk/ui/YkNumberLabel.h"

#include <cstdint>
#include <optional>
#include <string>

class YkLabelAtlas : public AtlasLabel, public YkNumberLabel {
public:
    /// Sets the char map of every atlas label created afterwards.
    static void initStatic(const std::string& charMapFile, int glyphWidth, int glyphHeight, int firstCharCode);

    static YkLabelAtlas* create(std::int64_t number, const Rect& rect, Node* parent, YkNumberToStringMode mode,
                                HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Center, bool add = true);
    /// An empty text shows seventeen zeros until another is set.
    static YkLabelAtlas* create(const std::string& text, const Rect& rect, Node* parent,
                                HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Center, bool add = true);

    YkLabelAtlas(const Rect& rect, Node* parent, YkNumberToStringMode mode, HAlign horizontal, VAlign vertical);

    void setString(const std::string& text) override;
    /// From the next `setNum` on the label reads "15/20".
    void setMaximum(std::int64_t maximum) { m_maximum = maximum; }

    /// The position is the centre of the box, wherever the alignment puts the glyphs.
    void setPosition(const Point& position) override;
    Point getPosition() const override { return m_boxCentre; }
    void setContentSize(const Size& size) override;

private:
    std::string textFor(std::int64_t number) const override;

    static inline CharMap s_charMap;

    Point m_boxCentre;
    Size m_boxSize;
    HAlign m_horizontal;
    VAlign m_vertical;
    std::optional<std::int64_t> m_maximum;
};
