/// A text in an outline font, white by default and anchored at its centre. Its size is right as soon as it is set.
#pragma once

#include "engine/render/TextLayout.h"
#include "engine/scene/Node.h"

#include <string>

class TextLabel : public Node {
public:
    static TextLabel* create(const std::string& text, const TextStyle& style);

    explicit TextLabel(TextStyle style = {});

    virtual void setString(const std::string& text);
    const std::string& getString() const { return m_text; }

    void setStyle(const TextStyle& style);
    const TextStyle& getStyle() const { return m_style; }
    void setFontName(const std::string& name);
    void setFontSize(float points);
    /// The size asked for; the layout tells what it shrank to.
    float getFontSize() const { return m_style.fontSize; }
    /// See TextStyle::box.
    void setDimensions(const Size& box);

    /// Null while the text is empty.
    TextLayout* getLayout() const { return m_layout; }

    void draw(DrawList& list, const Transform& toWorld) override;

private:
    void layOut();

    std::string m_text;
    TextStyle m_style;
    Ref<TextLayout> m_layout;
};
