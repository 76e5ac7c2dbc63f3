#pragma once

#include "shell/Ui.h"

/// A picture under a quality frame: an item, a troop, an emblem. Either image can be changed, and "" is none.
class FramedIcon final : public YkNode {
public:
    static constexpr const char* kPlainFrame = "frame_quality_0.png";

    static FramedIcon* create(const std::string& image, const Rect& bounds, Node* parent);
    /// In the frame's own shape.
    static FramedIcon* create(const std::string& image, Point centre, float height, Node* parent);

    void setImage(const std::string& image) { replace(m_picture, image, -1); }
    void setFrameImage(const std::string& image) { replace(m_frame, image, 1); }

private:
    /// A child of z-order 0, such as a mask, lies between the picture and the frame.
    void replace(YkSprite*& sprite, const std::string& image, int zOrder);

    YkSprite* m_picture = nullptr;
    YkSprite* m_frame = nullptr;
};
