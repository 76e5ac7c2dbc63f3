#pragma once
/// The pieces that the effects of the board and of the HUD are made of. Delays and durations are seconds.

#include "engine/scene/Actions.h"

#include <string>
#include <vector>

/// Numbered sprite frames and the sound that goes with them.
struct Clip {
    const char* frames;
    int frameCount;
    float frameSeconds;
    const char* sound = nullptr;

    constexpr float duration() const { return static_cast<float>(frameCount) * frameSeconds; }
};

namespace fx {

/// Null is silence.
Action* sound(const char* fileName);
/// The rotation that turns something pointing right from one point towards another.
float heading(Point from, Point to);

/// The function dies with the node.
void after(Node* node, float delay, Callback<Node> function);
/// Hides the node until the delay is over, runs the steps in a row and removes it.
void playOnce(Node* node, float delay, std::vector<Action*> steps);

/// The first of the numbered frames, in its own shape. Place and height are fractions of the parent.
Node* addFirstFrame(Node* parent, const char* frames, Point centre, float height);

/// An empty node on those bounds, at scale 1, for moving, scaling or fading several things as one.
Node* addGroup(Node* parent, const Rect& bounds);

/// Takes `kStampSeconds`: a node slams down from ten times its size, or flies off to it.
constexpr float kStampSeconds = 0.25f;
Action* stampIn(Node* node);
Action* stampOut();

} // namespace fx
