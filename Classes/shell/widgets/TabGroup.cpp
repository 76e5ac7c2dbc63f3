#include "shell/widgets/TabGroup.h"

#include <algorithm>

namespace {

/// The room kept at the right end of a tab, so that a long text does not run into its rim.
constexpr float kEndMargin = 0.08f;

/// Narrows a tab's text to the part of the tab that shows, clear of its right rim.
void keepClearOfPanel(YkLabelTTF* label, float tabWidth, float covered) {
    const Size box = label->getStyle().box;
    const float right = std::min(label->getPositionX() + box.width / 2, (1 - kEndMargin) * tabWidth);
    const float left = covered * tabWidth;
    label->setDimensions({right - left, box.height});
    label->setPositionX((left + right) / 2);
}

/// A tab's caption is a word or two: rather than break it, a smaller font keeps it on one line.
void keepOnOneLine(YkLabelTTF* label) {
    TextStyle oneLine = label->getStyle();
    const float room = oneLine.box.width;
    oneLine.box = {};
    const float width = label->getString().empty() ? 0 : TextLayout::get(label->getString(), oneLine)->getSize().width;
    if (width > room && room > 0) label->setFontSize(0.97f * oneLine.fontSize * room / width);
}

} // namespace

ButtonLabelTTF* TabGroup::add(ui::Host host, const std::string& text, Point centre, MenuCallback onTap, float height) {
    return add(host, text, ui::shapeOf(host.node, m_look.normal, centre, height), std::move(onTap));
}

ButtonLabelTTF* TabGroup::add(ui::Host host, const std::string& text, const Rect& bounds, MenuCallback onTap) {
    return add(host, text, bounds, std::move(onTap), m_look.covered);
}

ButtonLabelTTF* TabGroup::add(ui::Host host, const std::string& text, const Rect& bounds, MenuCallback onTap,
                              float covered) {
    const auto addFace = [&](const char* image, Color color, MenuCallback callback) {
        ButtonLabelTTF* face = ui::button(host, image, text, bounds, std::move(callback));
        face->setLabelColor(color);
        face->getLabelTTF()->showShadow();
        face->setZOrder(m_look.zOrder);
        if (covered > 0) keepClearOfPanel(face->getLabelTTF(), face->getContentSize().width, covered);
        keepOnOneLine(face->getLabelTTF());
        return face;
    };
    ButtonLabelTTF* selected = addFace(m_look.selected, m_selectedColor, nullptr);
    ButtonLabelTTF* normal = addFace(m_look.normal, colors::kWhite, std::move(onTap));
    selected->setVisible(false);
    m_faces.addItem({selected, normal});
    m_tabs.push_back(normal);
    return normal;
}

void TabGroup::addColumn(ui::Host host, float panelWidth, const std::vector<std::string>& texts,
                         const std::function<void(int)>& onTap, float bottom, float reach) {
    // Tabs keep their height and their places up the column. Where the screen is too narrow for them to stand out of
    // the panel as far as they should, they slip behind it until their ends meet the screen's edge, and their texts
    // keep to what still shows.
    const float width = ui::widthOf(host.node, "bg_button_5.png", kHeight);
    const float panelRight = 0.5f + panelWidth / 2;
    const float x = std::min(panelRight + reach * width, 1 - width / 2);
    // The look's share is that of a tab whose centre stands 0.45 of its width out.
    const float covered = m_look.covered + (panelRight + 0.45f * width - x) / width;
    const float height = kHeight;
    float y = bottom + texts.size() * height;
    for (const std::string& text : texts) {
        y -= height;
        const Rect bounds = ui::shapeOf(host.node, m_look.normal, {x, y}, height);
        add(
            host, text, bounds, [onTap, index = static_cast<int>(m_tabs.size())] { onTap(index); }, covered);
    }
}

void TabGroup::select(int index) {
    if (index < 0 || index >= std::ssize(m_tabs)) return;
    m_selected = index;
    m_faces.select(m_tabs[index]);
}

int TabGroup::indexOf(const Object* sender) const {
    for (int index = 0; index < std::ssize(m_tabs); ++index) {
        if (sender == m_tabs[index] || sender == m_tabs[index]->getMenuItem()) return index;
    }
    return -1;
}
