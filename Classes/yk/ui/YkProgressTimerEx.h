/// The game's progress bar: an image cut to a percentage so that its rounded ends are never distorted.
#pragma once

#include "engine/render/Texture.h"
#include "yk/ui/YkActions.h"
#include "yk/ui/YkNode.h"

#include <string>

/// It shows nothing until the first `setPercentage`. With `keepEnds` it grows to the right, without it upwards.
class YkProgressTimerEx : public YkNode, public YkProgressTimerExProtocol {
public:
    static YkProgressTimerEx* create(const std::string& imageFile, const Rect& rect, Node* parent, bool keepEnds = true,
                                     bool add = true);
    static YkProgressTimerEx* createWithFrameName(const std::string& frameName, const Rect& rect, Node* parent,
                                                  bool keepEnds = true, bool add = true);

    float getPercentage() const override { return m_percentage; }
    /// More than 100 counts as 100.
    void setPercentage(float percentage) override;
    const std::string& getImageName() const { return m_imageName; }

    void draw(DrawList& list, const Transform& toWorld) override;

private:
    static YkProgressTimerEx* createBlank(const std::string& imageName, const Rect& rect, Node* parent, bool keepEnds,
                                          bool add);
    void drawRightwards(DrawList& list, const Transform& toWorld) const;
    void drawUpwards(DrawList& list, const Transform& toWorld) const;

    std::string m_imageName;
    Ref<Texture> m_texture;
    Rect m_source; ///< the bar's picture within the texture
    float m_percentage = 0;
    bool m_keepEnds = true;
    bool m_fromFrame = false;
};
