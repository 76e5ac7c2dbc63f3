/// A panel of any size from one image: the corners keep their size, the edges and the centre stretch.
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <string>

/// `capInsets` is the stretchable centre in the image's pixels (y down); an empty one means the middle third.
/// Anchored at its centre, it starts at the image's size. Corners shrink only when they do not fit.
class Scale9Sprite : public Node {
public:
    /// Loads the image unless it is cached. A missing one is logged and draws nothing.
    static Scale9Sprite* create(const std::string& fileName, const Rect& capInsets = {});

    Scale9Sprite();

    void setImage(const std::string& fileName, const Rect& capInsets);
    /// Null changes nothing.
    void setSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    /// The frame's name, else the image file's.
    const std::string& getImageName() const { return m_imageName; }
    /// The centre that stretches, as it is drawn: the insets given, within the image.
    const Rect& getCapInsets() const { return m_centre; }

    void setPreferredSize(const Size& size) { setContentSize(size); }

    void draw(DrawList& list, const Transform& toWorld) override;

private:
    void setSource(const std::string& name, Texture* texture, const Rect& rect, const Rect& capInsets);

    std::string m_imageName;
    Ref<Texture> m_texture;
    Rect m_rect;
    Rect m_centre; ///< within m_rect
};
