/// A picture composed once from other nodes, placed by its centre.
#pragma once

#include "engine/widgets/Sprite.h"

#include <string>
#include <vector>

/// It keeps what was drawn as a recording, so it survives a texture reload and follows the window's density.
class RenderTexture : public Sprite {
public:
    static RenderTexture* create(const Size& size);

    /// Clears to transparent and draws the nodes in order, each placed as if it were a child and with its own blend.
    void render(const std::vector<Node*>& nodes);
};
