#pragma once

#include "engine/core/Geometry.h"
#include "yk/util/Utils.h"

#include <string>
#include <vector>

class Action;
class MenuItem;
class Node;
class RenderTexture;
class YkMainLayer;
class YkMenu;

/// Placing and finding nodes. Widgets are placed by their *bounds*: a rectangle in fractions of the parent's content
/// size, whose x and y name the widget's centre.
///
/// An image or frame must be loaded before it is measured; one that is not is logged and measures 0.
namespace Utils {

/// The bounds in points; x and y still name the centre.
Rect Bounds2Rect(const Rect& bounds, const Node* parent);
/// Moves and scales the node so that its content fills the bounds.
void setBounds(const Rect& bounds, Node* node, const Node* parent);
void setBounds(const Rect& bounds, Node* node);
/// Gives the node the bounds' size as its content size, and centres it on them, unscaled.
void setFrame(const Rect& bounds, Node* node, const Node* parent);

float getWorldScaleX(const Node* node);
float getWorldScaleY(const Node* node);
/// The node's bounding box with its origin in world space.
Rect getVisibleRegion(const Node* node);

/// The width fraction at which an image of that height fraction keeps its shape.
float getRatioWidth(const std::string& image, float height, const Node* parent);
float getRatioHeight(const std::string& image, float width, const Node* parent);
/// The size of one of several images that are drawn to one scale: `pixelHeightMax` pixels fill `heightMax`.
Size getSizeToScale(const std::string& image, float heightMax, int pixelHeightMax, const Node* parent);
float getRatioFrameWidth(const std::string& frame, float height, const Node* parent);
float getRatioFrameHeight(const std::string& frame, float width, const Node* parent);

/// The width fraction of a text on one line.
float getTextWidth(const std::string& text, float fontSize, float height, Node* parent);
/// The height fraction of a text wrapped to a width fraction.
float getTextHeight(const std::string& text, float fontSize, float width, Node* parent);
float getFontSize(float size, const Node* node);

// Between fractions of the window and points.
float getScreenX(float fraction);
float getScreenY(float fraction);
float getRelativeX(float points);
float getRelativeY(float points);
Point getScreenPoint(float x, float y);
Size size2ScreenRect(const Size& fractions);

void setContentSizeByImageName(const std::string& image, Node* node);
void setContentSizeBySpriteFrameName(const std::string& frame, Node* node);

// A menu stays as it is; its items change instead.
void offsetAllChildren(Node* node, float dx, float dy);
void scaleAllChildren(Node* node, float factorX, float factorY);

/// A menu at the parent's origin, added to it.
YkMenu* createMenu(Node* parent, int touchPriority, const std::vector<MenuItem*>& items);

/// Shows the frames that the format names with 0 to count - 1, each for `delay` seconds.
Action* createAnimate(const std::string& frameFormat, int count, float delay);
Action* createReverseAnimate(const std::string& frameFormat, int count, float delay);
/// Runs the action with all touches blocked.
void runFiniteActionWithBlocking(Node* node, Action* action, YkMainLayer* mainLayer);

/// The picture, shown only where the mask is opaque; added to the parent.
RenderTexture* createFramedRTFromSprite(const std::string& mask, const std::string& picture, const Rect& bounds,
                                        Node* parent);

/// Depth first, beginning with the node itself.
Node* getNodeByTag(Node* node, int tag);
/// Follows comma-separated tags from the top of the node's tree; null if the path breaks off.
Node* getChildByTags(Node* node, const std::string& tagPath);

} // namespace Utils
