/*
 * Draws a set of particles that all start at the same moment and share one age. Loading gives each
 * a velocity and a life, varied at random, and these stay fixed; advance only adds to the age and
 * drops the dead. Drawing works out position, size and colour from the age each time, so no error
 * builds up from frame to frame. The file must be loaded before the first advance, because an
 * empty burst removes itself there.
 */
#include "engine/widgets/ParticleBurst.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/PropertyList.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace {

constexpr float kMaxParticles = 2000;
constexpr float kMaxLife = 60;

/// "RRGGBBAA"; anything else is white.
Color readColor(const std::string& text) {
    std::uint32_t rgba = 0xFFFFFFFF;
    // "FF800040" gives red 255, green 128, blue 0 and alpha 64.
    if (text.size() == 8) std::from_chars(text.data(), text.data() + text.size(), rgba, 16);
    const auto byte = [&](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

Color mix(Color from, Color to, float share) {
    const auto channel = [&](float a, float b) { return static_cast<std::uint8_t>(std::lerp(a, b, share)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

float varied(const PropertyList& list, const std::string& key) {
    // The spread reaches to both sides: 90 with a spread of 10 gives values from 80 to 100.
    return list[key].number() + list[key + "Spread"].number() * (2 * randomFraction() - 1);
}

} // namespace

ParticleBurst* ParticleBurst::create(const std::string& fileName) {
    auto* burst = makeTemporary<ParticleBurst>();
    burst->load(fileName);
    burst->schedule(&ParticleBurst::advance);
    return burst;
}

void ParticleBurst::load(const std::string& fileName) {
    const auto file = PropertyList::read(fileName);
    if (!file) return;
    const PropertyList& list = *file;
    const float count = list["count"].number();
    if (!list["image"].value.empty()) m_texture = TextureCache::shared().addImage(list["image"].value);
    // Leaving here keeps the particle list empty, so the first advance takes the node off its
    // parent.
    if (!m_texture || count < 1 || count > kMaxParticles || list["life"].number() <= 0) {
        logLine("bad particle file: %s", fileName.c_str());
        return;
    }

    m_blend = list["additive"].value == "true" ? Blend::Additive : Blend::Normal;
    m_gravity = list["gravity"].number();
    // A size left out of the file falls back: the start to the texture's width, the end to the
    // start, which means no change.
    m_startSize = list["startSize"].number(m_texture->getContentSize().width);
    m_endSize = list["endSize"].number(m_startSize);
    m_startColor = readColor(list["startColor"].value);
    m_endColor = readColor(list["endColor"].value);
    m_particles.resize(static_cast<std::size_t>(count));
    for (Particle& particle : m_particles) {
        const float angle = varied(list, "angle") * std::numbers::pi_v<float> / 180;
        particle.velocity = Point{std::cos(angle), std::sin(angle)} * varied(list, "speed");
        particle.life = std::min(varied(list, "life"), kMaxLife);
    }
}

void ParticleBurst::advance(float dt) {
    m_age += dt;
    std::erase_if(m_particles, [&](const Particle& particle) { return particle.life <= m_age; });
    if (m_particles.empty()) removeFromParent();
}

void ParticleBurst::draw(DrawList& list, const Transform& toWorld) {
    // The distance fallen after time t is g * t * t / 2. It is subtracted below, so positive
    // gravity pulls down.
    const Point fall{0, m_gravity * m_age * m_age / 2};
    for (const Particle& particle : m_particles) {
        // A spread can bring a life down to zero or less. Such a particle must not reach the
        // division before advance has erased it.
        if (particle.life <= m_age) continue;
        const float spent = m_age / particle.life;
        const Size size = Size{1, 1} * std::lerp(m_startSize, m_endSize, spent);
        list.addQuad(toWorld, {particle.velocity * m_age - fall - size.centre(), size}, m_texture,
                     {{}, m_texture->getContentSize()}, mix(m_startColor, m_endColor, spent), m_blend);
    }
}
