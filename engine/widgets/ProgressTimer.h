/// Shows 0 to 100 % of a sprite's picture, as a clock face or as a bar.
#pragma once

#include "engine/widgets/Sprite.h"

/// The values are those that screens pass as numbers.
enum class ProgressType { Radial = 0, Bar = 1 };

class ProgressTimer : public Node {
public:
    ProgressTimer();

    /// The sprite is not a child; it gives the picture, the size, the colour and the opacity.
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite; }

    void setType(ProgressType type) { m_type = type; }
    /// In fractions of the size: what a bar grows from, and the centre of a clock face, which fills clockwise from 12.
    void setMidpoint(const Point& midpoint) { m_midpoint = midpoint; }
    /// For each axis of a bar: 1 grows with the percentage, 0 is always whole.
    void setBarChangeRate(const Point& rate) { m_barChangeRate = rate; }

    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }

    void setOpacity(std::uint8_t opacity) override { m_sprite->setOpacity(opacity); }
    std::uint8_t getOpacity() const override { return m_sprite->getOpacity(); }
    void setColor(const Color& color) override { m_sprite->setColor(color); }
    Color getColor() const override { return m_sprite->getColor(); }

    void draw(DrawList& list, const Transform& toWorld) override;

private:
    void drawBar(DrawList& list, const Transform& toWorld) const;
    void drawRadial(DrawList& list, const Transform& toWorld) const;
    void drawPart(DrawList& list, const Transform& toWorld, const std::array<Point, 4>& fractions) const;

    Ref<Sprite> m_sprite;
    ProgressType m_type = ProgressType::Radial;
    Point m_midpoint{0.5f, 0.5f};
    Point m_barChangeRate{1, 1};
    float m_percentage = 0;
};
