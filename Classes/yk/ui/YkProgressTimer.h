/// The engine's progress timer, stretched over a rectangle in fractions of its parent.
#pragma once

#include "engine/widgets/ProgressTimer.h"
#include "yk/ui/YkActions.h"

#include <string>

/// A bar that fills from the left has the change rate (1, 0) and the midpoint (0, 0.5).
class YkProgressTimer : public ProgressTimer, public YkProgressTimerExProtocol {
public:
    static YkProgressTimer* create(const std::string& imageFile, const Rect& rect, Node* parent, ProgressType type,
                                   const Point& barChangeRate, const Point& midpoint, bool add = true);
    static YkProgressTimer* createWithSpriteFrameName(const std::string& frameName, const Rect& rect, Node* parent,
                                                      ProgressType type, const Point& barChangeRate,
                                                      const Point& midpoint, bool add = true);
    static YkProgressTimer* createWithSprite(Sprite* sprite, const Rect& rect, Node* parent, ProgressType type,
                                             const Point& barChangeRate, const Point& midpoint, bool add = true);

    float getPercentage() const override { return ProgressTimer::getPercentage(); }
    void setPercentage(float percentage) override { ProgressTimer::setPercentage(percentage); }
};
