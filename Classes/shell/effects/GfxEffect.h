#pragma once
/// Looping decorations on buildings and board slots. Each is added to its parent and runs until it is removed.
/// Durations are seconds.

#include "yk/ui/YkEffect.h"

#include <string>

class GfxEffectParam;

/// The decoration that a building's definition describes.
YkEffect* createGfxEffect(const GfxEffectParam& param, Node* parent);

/// The phases of something that comes, stays and goes.
struct Pulse {
    float wait = 0;
    float fadeIn = 0;
    float keep = 0;
    float fadeOut = 0;
};

/// Plays the sprite frames that a format names with 0, 1, 2 and so on.
class GfxEffectAnimation final : public YkEffect {
public:
    static GfxEffectAnimation* create(const std::string& frameFormat, int frameCount, float duration, float wait,
                                      bool hidesLastFrame, bool showsReverse, const Rect& bounds, Node* parent);
};

class GfxEffectRotate final : public YkEffect {
public:
    static GfxEffectRotate* create(const std::string& image, float duration, const Rect& bounds, Node* parent);
};

/// Glides to a point, given in fractions of the parent, and back.
class GfxEffectShift final : public YkEffect {
public:
    static GfxEffectShift* create(const std::string& image, Point end, float duration, bool flipsX, const Rect& bounds,
                                  Node* parent);
};

class GfxEffectFade final : public YkEffect {
public:
    static GfxEffectFade* create(const std::string& image, const Pulse& pulse, const Rect& bounds, Node* parent);
};

/// Stars that twinkle at random places. Each waits a random part of the pulse's wait, and only before its first.
class GfxEffectStarShine final : public YkEffect {
public:
    static GfxEffectStarShine* create(const std::string& image, Color color, float starHeight, int starCount,
                                      const Pulse& pulse, const Rect& bounds, Node* parent);

private:
    void twinkle(Node* star, float wait);

    Pulse m_pulse;
};

/// Sparks that rise and fade; each is replaced as it dies.
class GfxEffectSmallFlame final : public YkEffect {
public:
    static GfxEffectSmallFlame* create(const std::string& image, Color color, float particleHeight, int particleCount,
                                       float wait, float duration, const Rect& bounds, Node* parent);

private:
    void addParticle();

    std::string m_image;
    Color m_color;
    float m_particleHeight = 0;
    float m_wait = 0;
    float m_duration = 0;
};
