/*
 * Gives each layer the window size that the director has when the layer is made; a later change
 * does not reach it.
 */
#include "engine/scene/Layer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"

Layer::Layer() {
    Node::setContentSize(Director::shared().getWindowSize());
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorForPosition(true);
}

ColorLayer* ColorLayer::create(const Color& color) {
    return makeTemporary<ColorLayer>(color);
}

ColorLayer::ColorLayer(const Color& color) {
    Node::setColor({color.r, color.g, color.b});
    // Kept apart from the colour, so a fade can change it; `draw` puts the two together again.
    Node::setOpacity(color.a);
}

void ColorLayer::draw(DrawList& list, const Transform& toWorld) {
    const Color color = getColor();
    list.addRect(toWorld, Rect({}, getContentSize()), {color.r, color.g, color.b, getOpacity()});
}

Scene* Scene::create() {
    return makeTemporary<Scene>();
}
