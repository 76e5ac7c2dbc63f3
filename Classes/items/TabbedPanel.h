#pragma once

#include <string>

class ValdrunePopupLayer;

/// An ornate panel that stands off the centre, to leave room for the column of tabs at its right edge.
struct TabbedPanel {
    static constexpr float kHeight = 0.9f;

    /// How far the tabs stick out.
    static float tabWidth(const ValdrunePopupLayer* popup);

    /// Adds the panel, its title band and the close button.
    void addTo(ValdrunePopupLayer* popup, const std::string& title) const;

    float centre() const { return left + width / 2; }
    /// The width of the centred panel that has the same right edge, for what attaches itself to one.
    float centredWidth() const { return 2 * (left + width - 0.5f); }

    float left = 0;
    float width = 0;
};
