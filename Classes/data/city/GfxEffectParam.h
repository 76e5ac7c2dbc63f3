#pragma once
/// Descriptions of the looping decorations on a building. Durations are seconds. The shell turns them into nodes.

#include "data/XmlElement.h"
#include "engine/core/Geometry.h"

/// Tells the class of a description.
enum class GfxEffectType : int { Animation = 0, Rotate = 1, Shift = 2, StarShine = 3, Fade = 4 };

class GfxEffectParam : public Object {
public:
    /// Null, after a log line, for a missing or unknown type or a missing attribute.
    static Ref<GfxEffectParam> createFromXml(const XmlElement& xml);

    GfxEffectType getType() const { return m_type; }
    int getZOrder() const { return m_zOrder; }
    /// In fractions of the parent; x and y are the centre.
    const Rect& getBounds() const { return m_bounds; }
    /// The pictures that must be loaded for it. None: decorations come from the sprite sheets loaded at start-up.
    std::vector<std::string> getImageNameArray() const { return {}; }

protected:
    explicit GfxEffectParam(GfxEffectType type) : m_type(type) {}

    /// Reads what all kinds have.
    bool init(const XmlElement& xml);

private:
    GfxEffectType m_type;
    int m_zOrder = 0;
    Rect m_bounds;
};

/// Plays sprite frames.
class GfxEffectAnimationParam final : public GfxEffectParam {
public:
    static constexpr const char* kLabel = "GfxEffectAnimationParam";

    GfxEffectAnimationParam() : GfxEffectParam(GfxEffectType::Animation) {}
    bool init(const XmlElement& xml);

    /// Takes the frame number, from 0.
    const std::string& getAniNameFormat() const { return m_nameFormat; }
    int getAniCount() const { return m_frameCount; }
    /// From the first frame to the last.
    float getAniDuration() const { return m_duration; }
    float getWaitDuration() const { return m_waitDuration; }
    bool getHideLastFrame() const { return m_hidesLastFrame; }
    bool getShowReverse() const { return m_showsReverse; }

private:
    std::string m_nameFormat;
    int m_frameCount = 0;
    float m_duration = 0;
    float m_waitDuration = 0;
    bool m_hidesLastFrame = false;
    bool m_showsReverse = false;
};

/// The kinds that show one picture.
class GfxEffectImageParam : public GfxEffectParam {
public:
    const std::string& getImageName() const { return m_imageName; }

protected:
    using GfxEffectParam::GfxEffectParam;

    bool init(const XmlElement& xml);

private:
    std::string m_imageName;
};

/// Turns a picture.
class GfxEffectRotateParam final : public GfxEffectImageParam {
public:
    static constexpr const char* kLabel = "GfxEffectRotateParam";

    GfxEffectRotateParam() : GfxEffectImageParam(GfxEffectType::Rotate) {}
    bool init(const XmlElement& xml);

    float getRotateDuration() const { return m_rotateDuration; }

private:
    float m_rotateDuration = 0;
};

/// Glides a picture to and fro.
class GfxEffectShiftParam final : public GfxEffectImageParam {
public:
    static constexpr const char* kLabel = "GfxEffectShiftParam";

    GfxEffectShiftParam() : GfxEffectImageParam(GfxEffectType::Shift) {}
    bool init(const XmlElement& xml);

    /// In fractions of the parent.
    Point getEndPos() const { return m_endPos; }
    /// For one way.
    float getDuration() const { return m_duration; }
    bool getFlipX() const { return m_flipsX; }

private:
    Point m_endPos;
    float m_duration = 0;
    bool m_flipsX = false;
};

/// The kinds whose picture comes, stays and goes.
class GfxEffectPulseParam : public GfxEffectImageParam {
public:
    bool init(const XmlElement& xml);

    float getWaitDuration() const { return m_waitDuration; }
    float getFadeInDuration() const { return m_fadeInDuration; }
    float getKeepDuration() const { return m_keepDuration; }
    float getFadeOutDuration() const { return m_fadeOutDuration; }

protected:
    using GfxEffectImageParam::GfxEffectImageParam;

private:
    float m_waitDuration = 0;
    float m_fadeInDuration = 0;
    float m_keepDuration = 0;
    float m_fadeOutDuration = 0;
};

/// Fades a picture in and out.
class GfxEffectFadeParam final : public GfxEffectPulseParam {
public:
    static constexpr const char* kLabel = "GfxEffectFadeParam";

    GfxEffectFadeParam() : GfxEffectPulseParam(GfxEffectType::Fade) {}
};

/// Twinkles stars at random places.
class GfxEffectStarShineParam final : public GfxEffectPulseParam {
public:
    static constexpr const char* kLabel = "GfxEffectStarShineParam";

    GfxEffectStarShineParam() : GfxEffectPulseParam(GfxEffectType::StarShine) {}
    bool init(const XmlElement& xml);

    Color getStarColor() const { return m_starColor; }
    /// In fractions of the effect's height.
    float getStarHeight() const { return m_starHeight; }
    int getStarCount() const { return m_starCount; }

private:
    Color m_starColor;
    float m_starHeight = 0;
    int m_starCount = 0;
};
