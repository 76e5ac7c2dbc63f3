#pragma once
/// One help page: a title over paragraphs, headings and pictures. Font sizes are fractions of the viewer's height.

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/TextLayout.h"

#include <string>
#include <variant>
#include <vector>

class XmlElement;

/// A paragraph.
struct HelpItemText {
    std::string content;
    Color color = colors::kWhite;
    HAlign alignment = HAlign::Left;
    float fontSize = 0.05f;
};

/// A heading.
struct HelpItemTitle {
    std::string content;
    Color color = colors::kWhite;
    float fontSize = 0.04896f;
};

struct HelpItemImage {
    std::string imageFileName;
    HAlign alignment = HAlign::Center;
    float scaleFactor = 0.8f;
};

using HelpItem = std::variant<HelpItemText, HelpItemTitle, HelpItemImage>;

class Help final : public Object {
public:
    /// Reads a page file. An incomplete page keeps what came before the gap.
    bool init(const std::string& fileName);

    const std::string& getTitle() const { return m_title; }
    const std::vector<HelpItem>& getItemArray() const { return m_items; }

private:
    bool readItem(const XmlElement& xml);

    std::string m_title;
    std::vector<HelpItem> m_items;
};
