#pragma once

#include "shell/Ui.h"
#include "yk/ui/YkRadioGroup.h"

#include <functional>
#include <vector>

/// The tabs of a popup: a plain value, held by its screen. A tap only reports; the screen calls `select`, at once or
/// when the page's reply has come.
class TabGroup {
public:
    static constexpr float kHeight = 0.1125f;

    struct Look {
        const char* selected;
        const char* normal;
        int zOrder = 0;
        /// The fraction of a tab's width, at its left end, that the panel covers; its text keeps to the rest.
        float covered = 0;
    };
    /// Tabs that lie behind the panel that they stick out of.
    static constexpr Look kOnEdge{"bg_button_5.png", "bg_button_6.png", -1, 0.1f};
    static constexpr Look kOnPanel{"bg_button_1.png", "bg_button_0.png", 0, 0};

    TabGroup() = default;
    explicit TabGroup(Color selectedColor) : m_selectedColor(selectedColor) {}
    explicit TabGroup(const Look& look) : m_look(look) {}

    /// Adds one tab, unselected, and returns its button.
    ButtonLabelTTF* add(ui::Host host, const std::string& text, const Rect& bounds, MenuCallback onTap);
    /// The same in the image's own shape.
    ButtonLabelTTF* add(ui::Host host, const std::string& text, Point centre, MenuCallback onTap,
                        float height = kHeight);
    /// Stacks tabs along the right edge of a centred panel, within the screen. They are listed, and numbered,
    /// from the top down. Their centres stand `reach` of a tab's width right of the panel's edge.
    void addColumn(ui::Host host, float panelWidth, const std::vector<std::string>& texts,
                   const std::function<void(int index)>& onTap, float bottom = 0.15125f, float reach = 0.45f);

    void select(int index);
    /// -1 before the first `select`.
    int getSelected() const { return m_selected; }
    void hideAll() const { m_faces.hideAll(); }

    /// The button that is shown while the tab is not selected.
    ButtonLabelTTF* getTab(int index) const { return m_tabs.at(index); }
    /// The tab that a button or its menu item belongs to, or -1.
    int indexOf(const Object* sender) const;

private:
    /// `covered` in place of the look's own.
    ButtonLabelTTF* add(ui::Host host, const std::string& text, const Rect& bounds, MenuCallback onTap, float covered);

    Look m_look = kOnEdge;
    Color m_selectedColor = ui::kGold;
    YkRadioGroup m_faces;
    std::vector<ButtonLabelTTF*> m_tabs;
    int m_selected = -1;
};
