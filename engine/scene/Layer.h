#pragma once
/// The window-sized nodes: a layer, a layer filled with a colour, and the root of a scene.

#include "engine/scene/Node.h"

/// As large as the window; placed by its lower-left corner, but scaled about its centre.
class Layer : public Node {
public:
    Layer();
};

/// Fills its box with a colour, whose alpha becomes the layer's opacity.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(const Color& color);
    explicit ColorLayer(const Color& color);

    void draw(DrawList& list, const Transform& toWorld) override;
};

/// What the director shows.
class Scene : public Layer {
public:
    static Scene* create();
};
