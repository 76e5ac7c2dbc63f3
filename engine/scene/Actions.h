#pragma once
/// The ready-made actions: `node->runAction(act::sequence({act::moveTo(0.3f, p), act::call([this] { ... })}))`.

#include "engine/core/Geometry.h"
#include "engine/scene/Action.h"
#include "engine/scene/Callback.h"

#include <cstdint>
#include <vector>

/// Each returns a pointer that is borrowed until the frame ends. Durations are seconds, angles degrees. An action
/// serves one node at a time.
namespace act {

Action* sequence(const std::vector<Action*>& actions);
/// All at once; lasts as long as the longest.
Action* parallel(const std::vector<Action*>& actions);
Action* repeat(Action* action, int times);
/// Never ends, so it cannot be part of another action.
Action* forever(Action* action);
Action* easeSineInOut(Action* action);

Action* delay(float duration);
/// The function may take the node that runs the action.
Action* call(Callback<Node> function);
Action* show();
Action* hide();
Action* place(const Point& position);
Action* removeSelf();

Action* moveTo(float duration, const Point& position);
Action* moveBy(float duration, const Point& distance);
Action* jumpTo(float duration, const Point& position, float height, int jumps);
Action* scaleTo(float duration, float scale);
Action* scaleTo(float duration, float scaleX, float scaleY);
/// Multiplies the scales that the node has at the start.
Action* scaleBy(float duration, float factor);
Action* scaleBy(float duration, float factorX, float factorY);
/// Takes the shorter way round.
Action* rotateTo(float duration, float angle);
Action* rotateBy(float duration, float angle);
/// Turns the node about its vertical axis, like a card; at 90 and 270 it is seen edge-on.
Action* turn(float duration, float startAngle, float deltaAngle);

Action* tintTo(float duration, const Color& color);
/// From 0 to 255, whatever the opacity was.
Action* fadeIn(float duration);
/// From 255 to 0, whatever the opacity was.
Action* fadeOut(float duration);

} // namespace act
