/// A node that shows a texture, a rectangle of it or a sheet's frame, anchored at its centre.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <string>

/// Without a texture it draws nothing. It keeps its texture, so unloading the file never blanks it.
class Sprite : public Node {
public:
    /// Loads the image unless it is cached. Like the others it never returns null: what is missing is logged.
    static Sprite* create(const std::string& fileName);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    Sprite();

    /// Shows the whole of another texture. A sprite that has a size keeps it; a new one takes the texture's.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return m_texture; }
    const Rect& getTextureRect() const { return m_rect; }
    /// Shows the frame and takes its untrimmed size. Null changes nothing.
    void setSpriteFrame(SpriteFrame* frame);
    /// The frame's name, else the image file's; empty without either.
    const std::string& getImageName() const;

    void setFlipX(bool flip) { m_flipX = flip; }
    void setFlipY(bool flip) { m_flipY = flip; }
    void setBlend(Blend blend) { m_blend = blend; }

    void draw(DrawList& list, const Transform& toWorld) override;

private:
    Ref<Texture> m_texture;
    Ref<SpriteFrame> m_frame;
    Rect m_rect;
    Rect m_share{0, 0, 1, 1}; ///< the part of the content box that the pixels cover: less for a trimmed frame
    Blend m_blend = Blend::Normal;
    bool m_flipX = false;
    bool m_flipY = false;
};
