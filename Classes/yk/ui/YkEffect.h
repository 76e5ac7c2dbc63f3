/// The base of the game's decorative effects.
#pragma once

#include "yk/ui/YkNode.h"

#include <functional>

class YkEffect : public YkNode {
public:
    using EffectCallback = std::function<void(Node* node, void* userData)>;

    using YkNode::init;
    /// Keeps the callback, which may be empty, for the subclass to call.
    bool init(EffectCallback callback) {
        m_callback = std::move(callback);
        return YkNode::init();
    }

protected:
    EffectCallback m_callback;
};
