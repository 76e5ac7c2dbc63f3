/// A picture that quads can show. Its size is known at once; its pixels are made only when it is first drawn.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Bitmap.h"

#include <functional>
#include <memory>
#include <string>

class DrawList;

class Texture final : public Object {
public:
    /// What a renderer has made of a texture, kept with the texture so that both go together.
    struct DeviceCopy {
        virtual ~DeviceCopy() = default;
        /// Where a quad that shows `source` of the texture, scaled smoothly, can change what lies under it if it adds
        /// or blends normally: the texture's pixels that are not fully transparent, and those that smoothing reads
        /// next to them. In texture coordinates from 0 to 1, y down; empty if nothing shows, `source` if not known.
        virtual Rect shownPart(const Rect& source) const { return source; }
    };

    /// `paint` gives the pixels, at any density, whenever a renderer needs them.
    Texture(std::string name, Size size, std::function<Bitmap()> paint);
    /// A texture that shows what `recording` draws on a transparent ground.
    explicit Texture(DrawList recording);
    ~Texture() override;

    /// The image file's name; empty for text and recordings.
    const std::string& getName() const { return m_name; }
    Size getContentSize() const { return m_size; }

    Bitmap paint() const { return m_paint ? m_paint() : Bitmap{}; }
    const DrawList* getRecording() const { return m_recording.get(); }

    /// Null until a renderer has set one, and again after `dropDeviceCopies`.
    DeviceCopy* getDeviceCopy() const { return m_copyEpoch == s_epoch ? m_copy.get() : nullptr; }
    void setDeviceCopy(std::unique_ptr<DeviceCopy> copy);
    /// Has every texture painted afresh when it is next drawn.
    static void dropDeviceCopies() { ++s_epoch; }

private:
    static inline int s_epoch = 0;

    std::string m_name;
    Size m_size;
    std::function<Bitmap()> m_paint;
    std::unique_ptr<DrawList> m_recording;
    std::unique_ptr<DeviceCopy> m_copy;
    int m_copyEpoch = 0;
};
