/// One burst of particles from the node's origin, described by a ".plist" file (see docs/engine-files.md).
#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

/// It starts when it enters the stage and removes itself when the last particle has died.
class ParticleBurst : public Node {
public:
    /// A missing or damaged file is logged and gives a burst of nothing.
    static ParticleBurst* create(const std::string& fileName);

    void draw(DrawList& list, const Transform& toWorld) override;

private:
    struct Particle {
        Point velocity;
        float life;
    };

    void load(const std::string& fileName);
    void advance(float dt);

    Ref<Texture> m_texture;
    Blend m_blend = Blend::Normal;
    float m_gravity = 0;
    float m_startSize = 0;
    float m_endSize = 0;
    Color m_startColor;
    Color m_endColor;
    std::vector<Particle> m_particles;
    float m_age = 0;
};
