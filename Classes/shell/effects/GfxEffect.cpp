/*
 * Creates the looping decorations and keeps them running with scene actions. createGfxEffect picks
 * the class by the parameter's type and sets the z-order, while each create function adds a
 * passive node to the parent and starts the actions on the pictures inside it. Animation,
 * rotation, shift and fade repeat one fixed cycle. Stars and sparks choose new random values every
 * round, so they start their next round from a callback at the end of the last and read their
 * settings from the effect's fields.
 */
#include "shell/effects/GfxEffect.h"

#include "data/city/GfxEffectParam.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/Actions.h"
#include "shell/Frames.h"
#include "shell/Panels.h"

namespace {

/// The one picture of a simple effect.
YkSprite* addPicture(Node* effect, const std::string& image) {
    return ui::icon(effect, image, {0.5f, 0.5f}, 1);
}

Point randomPlace() {
    return {randomFraction(), randomFraction()};
}

Point inPoints(Point fractions, const Node* node) {
    // A rectangle of no size is converted just for its origin, which turns a position in fractions
    // of the node into points.
    return Utils::Bounds2Rect({fractions, Size()}, node).origin();
}

Pulse pulseOf(const GfxEffectPulseParam& param) {
    // The order must match the members of Pulse: all four are floats, so a mix-up would still
    // compile.
    return {param.getWaitDuration(), param.getFadeInDuration(), param.getKeepDuration(), param.getFadeOutDuration()};
}

YkEffect* createOfKind(const GfxEffectParam& param, Node* parent) {
    const Rect& bounds = param.getBounds();
    // Each cast relies on the type matching the parameter's real class, as nothing checks it. Fade
    // leaves the switch and is handled below it, so a new type needs its own case or it would be
    // cast to a fade.
    switch (param.getType()) {
    case GfxEffectType::Animation: {
        const auto& frames = static_cast<const GfxEffectAnimationParam&>(param);
        return GfxEffectAnimation::create(frames.getAniNameFormat(), frames.getAniCount(), frames.getAniDuration(),
                                          frames.getWaitDuration(), frames.getHideLastFrame(), frames.getShowReverse(),
                                          bounds, parent);
    }
    case GfxEffectType::Rotate: {
        const auto& rotate = static_cast<const GfxEffectRotateParam&>(param);
        return GfxEffectRotate::create(rotate.getImageName(), rotate.getRotateDuration(), bounds, parent);
    }
    case GfxEffectType::Shift: {
        const auto& shift = static_cast<const GfxEffectShiftParam&>(param);
        return GfxEffectShift::create(shift.getImageName(), shift.getEndPos(), shift.getDuration(), shift.getFlipX(),
                                      bounds, parent);
    }
    case GfxEffectType::StarShine: {
        const auto& stars = static_cast<const GfxEffectStarShineParam&>(param);
        return GfxEffectStarShine::create(stars.getImageName(), stars.getStarColor(), stars.getStarHeight(),
                                          stars.getStarCount(), pulseOf(stars), bounds, parent);
    }
    case GfxEffectType::Fade: break;
    }
    const auto& fade = static_cast<const GfxEffectFadeParam&>(param);
    return GfxEffectFade::create(fade.getImageName(), pulseOf(fade), bounds, parent);
}

} // namespace

YkEffect* createGfxEffect(const GfxEffectParam& param, Node* parent) {
    YkEffect* effect = createOfKind(param, parent);
    effect->setZOrder(param.getZOrder());
    return effect;
}

GfxEffectAnimation* GfxEffectAnimation::create(const std::string& frameFormat, int frameCount, float duration,
                                               float wait, bool hidesLastFrame, bool showsReverse, const Rect& bounds,
                                               Node* parent) {
    auto* effect = ui::addPassive<GfxEffectAnimation>(parent, bounds);
    Node* sprite = ui::frameIcon(effect, formatText(frameFormat, 0), {0.5f, 0.5f}, 1);

    // The duration runs from the first frame to the last, which is then shown as long as each of the others.
    const float frameTime = frameCount > 1 ? duration / static_cast<float>(frameCount - 1) : 0;
    std::vector<Action*> cycle{act::delay(wait)};
    // Showing comes after the wait and hiding at the very end, so from the second round on the
    // sprite is invisible while it waits. During the first wait, frame 0 is in view.
    if (hidesLastFrame) cycle.push_back(act::show());
    cycle.push_back(Utils::createAnimate(frameFormat, frameCount, frameTime));
    if (showsReverse) cycle.push_back(Utils::createReverseAnimate(frameFormat, frameCount, frameTime));
    if (hidesLastFrame) cycle.push_back(act::hide());
    sprite->runAction(act::forever(act::sequence(cycle)));
    return effect;
}

GfxEffectRotate* GfxEffectRotate::create(const std::string& image, float duration, const Rect& bounds, Node* parent) {
    auto* effect = ui::addPassive<GfxEffectRotate>(parent, bounds);
    ui::spin(addPicture(effect, image), duration);
    return effect;
}

GfxEffectShift* GfxEffectShift::create(const std::string& image, Point end, float duration, bool flipsX,
                                       const Rect& bounds, Node* parent) {
    auto* effect = ui::addPassive<GfxEffectShift>(parent, bounds);
    YkSprite* sprite = addPicture(effect, image);
    sprite->setFlipX(flipsX);

    const auto glideTo = [duration](Point place) { return act::easeSineInOut(act::moveTo(duration, place)); };
    // The end is given in fractions of the parent, but the sprite moves inside the effect, so the
    // effect's corner is subtracted. With the corner at (100, 50), an end at (300, 80) becomes
    // (200, 30).
    const Point farEnd = inPoints(end, parent) - effect->getBoundingBox().origin();
    // The sprite's position is read here, before anything has moved, so the second glide leads
    // back to the start.
    sprite->runAction(act::forever(act::sequence({glideTo(farEnd), glideTo(sprite->getPosition())})));
    return effect;
}

GfxEffectFade* GfxEffectFade::create(const std::string& image, const Pulse& pulse, const Rect& bounds, Node* parent) {
    auto* effect = ui::addPassive<GfxEffectFade>(parent, bounds);
    Node* sprite = addPicture(effect, image);
    // The cycle opens with the fade-in, so the picture has to start out transparent. The wait
    // comes last, which means the first round begins without one.
    sprite->setOpacity(0);
    sprite->runAction(act::forever(act::sequence(
        {act::fadeIn(pulse.fadeIn), act::delay(pulse.keep), act::fadeOut(pulse.fadeOut), act::delay(pulse.wait)})));
    return effect;
}

GfxEffectStarShine* GfxEffectStarShine::create(const std::string& image, Color color, float starHeight, int starCount,
                                               const Pulse& pulse, const Rect& bounds, Node* parent) {
    auto* effect = ui::addPassive<GfxEffectStarShine>(parent, bounds);
    // twinkle reads m_pulse, so it must be set before the first star starts.
    effect->m_pulse = pulse;
    for (int i = 0; i < starCount; ++i) {
        Node* star = ui::icon(effect, image, randomPlace(), starHeight);
        // A tenth of full size is a star's resting state, which twinkle multiplies by 10 to reach
        // full size.
        star->setScale(star->getScaleX() / 10, star->getScaleY() / 10);
        star->setColor(color);
        // The random first wait puts the stars out of step: with a wait of 3 seconds, they begin
        // at various moments within the first 3.
        effect->twinkle(star, randomFraction() * pulse.wait);
    }
    return effect;
}

void GfxEffectStarShine::twinkle(Node* star, float wait) {
    // The star changes place while it is small, so that the jump is hardly seen. Calling twinkle
    // again only starts a new action, so the rounds do not pile up on the call stack.
    const auto moveOn = [this, star] {
        star->setPosition(inPoints(randomPlace(), this));
        twinkle(star, 0);
    };
    // Shrinking to the very scale it began with keeps rounding errors from adding up over hours.
    star->runAction(
        act::sequence({act::delay(wait), act::scaleBy(m_pulse.fadeIn, 10), act::delay(m_pulse.keep),
                       act::scaleTo(m_pulse.fadeOut, star->getScaleX(), star->getScaleY()), act::call(moveOn)}));
}

GfxEffectSmallFlame* GfxEffectSmallFlame::create(const std::string& image, Color color, float particleHeight,
                                                 int particleCount, float wait, float duration, const Rect& bounds,
                                                 Node* parent) {
    auto* effect = ui::addPassive<GfxEffectSmallFlame>(parent, bounds);
    // addParticle reads these fields, now and for each later replacement, so they are filled in
    // before the first spark is made.
    effect->m_image = image;
    effect->m_color = color;
    effect->m_particleHeight = particleHeight;
    effect->m_wait = wait;
    effect->m_duration = duration;
    for (int i = 0; i < particleCount; ++i) effect->addParticle();
    return effect;
}

void GfxEffectSmallFlame::addParticle() {
    Node* particle = ui::icon(this, m_image, randomPlace(), m_particleHeight);
    particle->setColor(m_color);
    particle->setVisible(false);

    // A life lasts between half the duration and all of it: with a duration of 2, from 1 to 2
    // seconds.
    const float life = m_duration * (1 + randomFraction()) / 2;
    // A spark climbs five times its own height per second, so one 4 points high that lives 2
    // seconds rises 40 points.
    const float rise = life * 5 * particle->getBoundingBox().height;
    Action* burn = act::parallel({act::moveBy(life, {0, rise}), act::scaleBy(life, 0.001f), act::fadeOut(life)});
    // The spark stays hidden through its random delay. Its successor is added before it removes
    // itself, as removal would end the sequence; one goes for one that comes, so the number of
    // sparks holds steady.
    particle->runAction(act::sequence({act::delay(randomFraction() * m_wait), act::show(), burn,
                                       act::call([this] { addParticle(); }), act::removeSelf()}));
}
