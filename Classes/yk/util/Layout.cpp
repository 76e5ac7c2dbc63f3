/*
 * Converts between points and fractions of a parent or the window, and places, measures and
 * animates nodes. Bounds2Rect turns a rectangle in fractions into points; setBounds reaches that
 * size by scaling the node, setFrame by changing its content size. The ratio functions take one
 * side of a picture and work out the other, so that it keeps its proportions. The remaining
 * helpers build menus, frame animations and masked pictures, and find nodes by tag.
 */
#include "yk/util/Layout.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/RenderTexture.h"
#include "engine/widgets/SpriteActions.h"
#include "yk/ui/YkLabelTTF.h"
#include "yk/ui/YkMainLayer.h"
#include "yk/ui/YkMenu.h"
#include "yk/ui/YkPopupLayer.h"

namespace Utils {
namespace {

/// What a measured text is given beyond its own size, in points.
constexpr float kTextMargin = 2;

// A missing image has an empty size, so its ratios come out as 0 instead of infinity or NaN.
float divide(float dividend, float divisor) {
    return divisor != 0 ? dividend / divisor : 0;
}

Size imageSize(const std::string& image) {
    const Texture* texture = TextureCache::shared().find(image);
    return verify(texture, image) ? texture->getContentSize() : Size();
}

Size frameSize(const std::string& name) {
    const SpriteFrame* frame = SpriteFrameCache::shared().find(name);
    return verify(frame, name) ? frame->getOriginalSize() : Size();
}

/// A popup is scaled only on its way in or out, and while it has stepped aside. What is laid out in it meanwhile must
/// fit it at rest, so the ratios undo that part of the world scale.
float passingScaleAbove(const Node* node) {
    // Starts above the node. A popup that is itself the node needs no correction: its even scale
    // is in both the bounding box and the world scale of the ratios and cancels out.
    for (const Node* ancestor = node->getParent(); ancestor; ancestor = ancestor->getParent())
        if (dynamic_cast<const YkPopupLayer*>(ancestor)) return ancestor->getScaleX();
    return 1;
}

// For a picture of 200 by 100 in an unscaled parent of 400 by 800, a height of 0.1 is 80 points,
// so the width is 160 points, or 0.4 of the parent.
float ratioWidth(Size picture, float height, const Node* parent) {
    return divide(height * parent->getBoundingBox().height * picture.width * passingScaleAbove(parent),
                  picture.height * getWorldScaleX(parent) * parent->getContentSize().width);
}

// The same sum with the axes swapped: for that picture and parent, a width of 0.4 gives back a
// height of 0.1.
float ratioHeight(Size picture, float width, const Node* parent) {
    return divide(width * parent->getBoundingBox().width * picture.height * passingScaleAbove(parent),
                  picture.width * getWorldScaleY(parent) * parent->getContentSize().height);
}

Size windowSize() {
    return Director::shared().getWindowSize();
}

// A menu is passed over and its items are changed instead. Changing both would apply a shift or a
// scale to the items twice.
void forChildrenAndMenuItems(Node* node, auto&& change) {
    for (Node* child : node->getChildren()) {
        if (dynamic_cast<Menu*>(child)) {
            forChildrenAndMenuItems(child, change);
        } else {
            change(child);
        }
    }
}

} // namespace

// In a parent of 400 by 800, {0.5, 0.5, 0.5, 0.25} becomes {200, 400, 200, 200}. What the point
// means, centre or corner, is up to the node's anchor.
Rect Bounds2Rect(const Rect& bounds, const Node* parent) {
    const auto [width, height] = parent->getContentSize();
    return {bounds.x * width, bounds.y * height, bounds.width * width, bounds.height * height};
}

void setBounds(const Rect& bounds, Node* node, const Node* parent) {
    if (!verify(parent, "the node has no parent")) return;
    const Rect rect = Bounds2Rect(bounds, parent);
    const Size size = node->getContentSize();
    node->setPosition(rect.origin());
    if (size.width != 0 && size.height != 0) {
        // Replaces any earlier scale, and each axis has its own: a node of 100 by 50 in a
        // rectangle of 200 by 200 is scaled by 2 and 4. A later change of the content size needs
        // another call.
        node->setScale(rect.width / size.width, rect.height / size.height);
    } else {
        logLine("a node without size cannot be scaled");
    }
}

void setBounds(const Rect& bounds, Node* node) {
    setBounds(bounds, node, node->getParent());
}

// Leaves the scale alone, so children are not stretched. The anchor set here makes the rectangle's
// x and y the centre. Unlike in setBounds, the parent must not be null.
void setFrame(const Rect& bounds, Node* node, const Node* parent) {
    const Rect rect = Bounds2Rect(bounds, parent);
    node->setIgnoreAnchorForPosition(false);
    node->setAnchorPoint({0.5f, 0.5f});
    node->setContentSize(rect.size());
    node->setPosition(rect.origin());
}

float getWorldScaleX(const Node* node) {
    // Multiplies the node's scale by those of all its ancestors; the null above the root ends the
    // chain with 1.
    return node ? node->getScaleX() * getWorldScaleX(node->getParent()) : 1;
}

float getWorldScaleY(const Node* node) {
    return node ? node->getScaleY() * getWorldScaleY(node->getParent()) : 1;
}

Rect getVisibleRegion(const Node* node) {
    const Rect box = node->getBoundingBox();
    return node->getParent() ? Rect(node->getParent()->convertToWorldSpace(box.origin()), box.size()) : box;
}

float getRatioWidth(const std::string& image, float height, const Node* parent) {
    return ratioWidth(imageSize(image), height, parent);
}

float getRatioHeight(const std::string& image, float width, const Node* parent) {
    return ratioHeight(imageSize(image), width, parent);
}

Size getSizeToScale(const std::string& image, float heightMax, int pixelHeightMax, const Node* parent) {
    // Keeps pictures of one set in proportion to each other: where an image 120 high gets 0.2, one
    // 60 high gets 0.2 * 60 / 120 = 0.1.
    const float height = divide(heightMax * imageSize(image).height, static_cast<float>(pixelHeightMax));
    return {getRatioWidth(image, height, parent), height};
}

float getRatioFrameWidth(const std::string& frame, float height, const Node* parent) {
    return ratioWidth(frameSize(frame), height, parent);
}

float getRatioFrameHeight(const std::string& frame, float width, const Node* parent) {
    return ratioHeight(frameSize(frame), width, parent);
}

float getTextWidth(const std::string& text, float fontSize, float height, Node* parent) {
    const Node* label = YkLabelTTF::create(text, fontSize, {0, 0, 0, height}, parent, false);
    // A label 98 points wide in a parent of 400 gives (98 + 2) / 400 = 0.25.
    return divide(label->getContentSize().width + kTextMargin, parent->getContentSize().width);
}

float getTextHeight(const std::string& text, float fontSize, float width, Node* parent) {
    const Node* label = YkLabelTTF::create(text, fontSize, {0, 0, width, 0}, parent, false);
    return divide(label->getContentSize().height + kTextMargin, parent->getContentSize().height);
}

float getFontSize(float size, const Node* node) {
    // A size of 24 in a window 960 high, on a node with a world scale of 0.5, gives 0.025 * 0.5 =
    // 0.0125.
    return getRelativeY(size) * getWorldScaleY(node);
}

float getScreenX(float fraction) {
    return fraction * windowSize().width;
}

float getScreenY(float fraction) {
    return fraction * windowSize().height;
}

float getRelativeX(float points) {
    return points / windowSize().width;
}

float getRelativeY(float points) {
    return points / windowSize().height;
}

Point getScreenPoint(float x, float y) {
    return {getScreenX(x), getScreenY(y)};
}

Size size2ScreenRect(const Size& fractions) {
    return {getScreenX(fractions.width), getScreenY(fractions.height)};
}

void setContentSizeByImageName(const std::string& image, Node* node) {
    node->setContentSize(imageSize(image));
}

void setContentSizeBySpriteFrameName(const std::string& frame, Node* node) {
    node->setContentSize(frameSize(frame));
}

void offsetAllChildren(Node* node, float dx, float dy) {
    forChildrenAndMenuItems(node, [&](Node* child) { child->setPosition(child->getPosition() + Point(dx, dy)); });
}

void scaleAllChildren(Node* node, float factorX, float factorY) {
    // Positions stay as they are, so children grow in place without moving apart.
    forChildrenAndMenuItems(
        node, [&](Node* child) { child->setScale(child->getScaleX() * factorX, child->getScaleY() * factorY); });
}

YkMenu* createMenu(Node* parent, int touchPriority, const std::vector<MenuItem*>& items) {
    YkMenu* menu = YkMenu::createWithArray(touchPriority, items);
    parent->addChild(menu);
    return menu;
}

Action* createAnimate(const std::string& frameFormat, int count, float delay) {
    return act::animate(SpriteFrameCache::shared().requireNumbered(frameFormat, count), delay);
}

Action* createReverseAnimate(const std::string& frameFormat, int count, float delay) {
    std::vector<SpriteFrame*> frames = SpriteFrameCache::shared().requireNumbered(frameFormat, count);
    std::ranges::reverse(frames);
    return act::animate(frames, delay);
}

void runFiniteActionWithBlocking(Node* node, Action* action, YkMainLayer* mainLayer) {
    if (!mainLayer) {
        node->runAction(action);
        return;
    }
    mainLayer->showBlockingLayer();
    // The blocking layer is hidden by the last step of the sequence, so the action must come to an
    // end; one that repeats forever, or is stopped early, leaves the layer up. The main layer is
    // captured as a plain pointer and must outlive the action.
    node->runAction(act::sequence({action, act::call([mainLayer] { mainLayer->hideBlockingLayer(); })}));
}

RenderTexture* createFramedRTFromSprite(const std::string& mask, const std::string& picture, const Rect& bounds,
                                        Node* parent) {
    const Rect rect = Bounds2Rect(bounds, parent);
    RenderTexture* framed = RenderTexture::create(rect.size());
    const auto fillWith = [framed](const std::string& image, Blend blend) {
        Sprite* sprite = Sprite::create(image);
        sprite->setBlend(blend);
        setBounds({0.5f, 0.5f, 1, 1}, sprite, framed);
        return sprite;
    };
    // The order matters: the mask is drawn first, and the picture is then blended against what it
    // left.
    framed->render({fillWith(mask, Blend::Replace), fillWith(picture, Blend::InsideMask)});
    framed->setPosition(rect.origin());
    parent->addChild(framed);
    return framed;
}

// Searches depth first, beginning with the node itself. If a tag occurs more than once, the first
// match in that order wins.
Node* getNodeByTag(Node* node, int tag) {
    if (node->getTag() == tag) return node;
    for (Node* child : node->getChildren())
        if (Node* found = getNodeByTag(child, tag)) return found;
    return nullptr;
}

Node* getChildByTags(Node* node, const std::string& tagPath) {
    while (node->getParent()) node = node->getParent();
    // The walk has gone up to the root, so the path counts from there whichever node was passed.
    // "3,12" means the root's child with tag 3, then that one's child with tag 12. A piece that is
    // not a number ends the search with null, like a missing tag.
    for (const std::string& piece : splitString(tagPath, ",")) {
        const auto tag = parseNumber<int>(piece);
        node = tag ? node->getChildByTag(*tag) : nullptr;
        if (!node) {
            logLine("no node at the tags %s", tagPath.c_str());
            break;
        }
    }
    return node;
}

} // namespace Utils
