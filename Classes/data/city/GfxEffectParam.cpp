/*
 * Builds the description of a decoration from its XML element. createFromXml picks the class by
 * the type attribute, and each derived init here runs its base's init first, so shared attributes
 * are read before a class's own and a failure stops the rest. The helpers turn number lists into
 * rectangles, points and colours, and write to their target only if the attribute could be read.
 */
#include "data/city/GfxEffectParam.h"

#include "engine/core/Log.h"

namespace {

/// Reads exactly `count` numbers; those that the list lacks are 0.
template <class Number>
bool requireNumbers(const XmlElement& xml, const char* name, size_t count, std::vector<Number>& numbers) {
    const bool isPresent = xml.require(name, numbers);
    // The list is padded or cut to size even after a failure, so a caller may index up to count -
    // 1. A rectangle given as 0.5 and 0.25 becomes 0.5, 0.25, 0, 0.
    numbers.resize(count);
    return isPresent;
}

bool requireRect(const XmlElement& xml, const char* name, Rect& rect) {
    std::vector<float> numbers;
    if (!requireNumbers(xml, name, 4, numbers)) return false;
    rect = {numbers[0], numbers[1], numbers[2], numbers[3]};
    return true;
}

bool requirePoint(const XmlElement& xml, const char* name, Point& point) {
    std::vector<float> numbers;
    if (!requireNumbers(xml, name, 2, numbers)) return false;
    point = {numbers[0], numbers[1]};
    return true;
}

bool requireColor(const XmlElement& xml, const char* name, Color& color) {
    std::vector<int> numbers;
    if (!requireNumbers(xml, name, 3, numbers)) return false;
    // Components belong in 0 to 255, because the cast keeps just the low eight bits: 256 would
    // become 0.
    color = {static_cast<uint8_t>(numbers[0]), static_cast<uint8_t>(numbers[1]), static_cast<uint8_t>(numbers[2])};
    return true;
}

} // namespace

Ref<GfxEffectParam> GfxEffectParam::createFromXml(const XmlElement& xml) {
    const auto type = xml.attribute("type");
    // init is not declared virtual, so the concrete class has to be named here for its own
    // attributes to be read. A missing type matches none of these names and reaches the log line.
    if (type == "animation") return xml.toRecord<GfxEffectAnimationParam>();
    if (type == "rotate") return xml.toRecord<GfxEffectRotateParam>();
    if (type == "shift") return xml.toRecord<GfxEffectShiftParam>();
    if (type == "star_shine") return xml.toRecord<GfxEffectStarShineParam>();
    if (type == "fade") return xml.toRecord<GfxEffectFadeParam>();
    logLine(type ? "wrong gfx effect type!!" : "no gfx effect type!!");
    return nullptr;
}

bool GfxEffectParam::init(const XmlElement& xml) {
    // Without a z order the decoration is still shown, at 0.
    if (!xml.require("z_order", m_zOrder)) failedToInit("GfxEffectParam");
    // Unlike the z order, the bounds are essential: without them every init that builds on this
    // one fails.
    return requireRect(xml, "bounds", m_bounds);
}

bool GfxEffectAnimationParam::init(const XmlElement& xml) {
    return GfxEffectParam::init(xml) && xml.require("ani_name_format", m_nameFormat)
           && xml.require("ani_count", m_frameCount) && xml.require("ani_duration", m_duration)
           && xml.require("wait_duration", m_waitDuration) && xml.require("hide_last_frame", m_hidesLastFrame)
           && xml.require("show_reverse", m_showsReverse);
}

bool GfxEffectImageParam::init(const XmlElement& xml) {
    return GfxEffectParam::init(xml) && xml.require("image", m_imageName);
}

bool GfxEffectRotateParam::init(const XmlElement& xml) {
    return GfxEffectImageParam::init(xml) && xml.require("rotate_duration", m_rotateDuration);
}

bool GfxEffectShiftParam::init(const XmlElement& xml) {
    // flip_x may be left out, and the picture is then not flipped.
    return GfxEffectImageParam::init(xml) && requirePoint(xml, "end_pos", m_endPos)
           && xml.require("duration", m_duration) && xml.optional("flip_x", m_flipsX);
}

bool GfxEffectPulseParam::init(const XmlElement& xml) {
    // The fade kind adds no attributes and uses this init as it is; the star kind extends it.
    return GfxEffectImageParam::init(xml) && xml.require("wait_duration", m_waitDuration)
           && xml.require("fade_in_duration", m_fadeInDuration) && xml.require("keep_duration", m_keepDuration)
           && xml.require("fade_out_duration", m_fadeOutDuration);
}

bool GfxEffectStarShineParam::init(const XmlElement& xml) {
    // The pulse attributes include a picture, so a star effect needs an image as well as its
    // colour, height and count.
    return GfxEffectPulseParam::init(xml) && requireColor(xml, "star_color", m_starColor)
           && xml.require("star_height", m_starHeight) && xml.require("star_count", m_starCount);
}
