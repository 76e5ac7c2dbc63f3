/*
 * Builds textures from a paint callback or a recorded draw list, and stamps device copies with the
 * current epoch.
 */
#include "engine/render/Texture.h"

#include "engine/render/DrawList.h"

Texture::Texture(std::string name, Size size, std::function<Bitmap()> paint)
    : m_name(std::move(name)), m_size(size), m_paint(std::move(paint)) {}

Texture::Texture(DrawList recording)
    : m_size(recording.getFrameSize()), m_recording(std::make_unique<DrawList>(std::move(recording))) {}

Texture::~Texture() = default;

// The stamp makes the copy valid until the epoch next advances.
void Texture::setDeviceCopy(std::unique_ptr<DeviceCopy> copy) {
    m_copy = std::move(copy);
    m_copyEpoch = s_epoch;
}
