/*
 * Loads sprite sheets and finds their frames by name. Loading a sheet reads its property list,
 * gets its image through the texture cache and builds one frame per valid entry, all sharing that
 * texture. Lookups search the loaded sheets and hand out plain pointers, which the cache's own
 * references keep alive only while the sheet stays loaded.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace {

/// Null when the frame does not lie inside the image.
Ref<SpriteFrame> readFrame(const PropertyList& entry, Texture* texture) {
    const Rect rect{entry["x"].number(), entry["y"].number(), entry["width"].number(), entry["height"].number()};
    const Size full{entry["fullWidth"].number(rect.width), entry["fullHeight"].number(rect.height)};
    // A rectangle that sticks out is cut by the intersection and so no longer equals itself. A
    // missing width or height reads as 0 and is refused as empty.
    if (rect.isEmpty() || full.isEmpty() || rect.intersection({{}, texture->getContentSize()}) != rect) return nullptr;
    // Turns the distance from the top into one from the bottom: full height 100, top 10 and stored
    // height 60 give an offset of 30.
    const Point offset{entry["left"].number(), full.height - entry["top"].number() - rect.height};
    return makeRef<SpriteFrame>(entry.key, texture, rect, offset, full);
}

} // namespace

SpriteFrameCache& SpriteFrameCache::shared() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSheet(const std::string& fileName) {
    if (m_sheets.contains(fileName)) return true;
    const auto list = PropertyList::read(fileName);
    if (!list) return false;
    const std::string& image = (*list)["image"].value;
    // Must be asked before the image is added, which would put it in the cache.
    const bool wasCached = TextureCache::shared().find(image);
    // A counted reference, because the cache may drop its own below, before any frame holds the
    // texture.
    const Ref<Texture> texture = image.empty() ? nullptr : TextureCache::shared().addImage(image);
    if (!texture) {
        logLine("bad sheet: %s has no image", fileName.c_str());
        return false;
    }
    // Only the frames hold an image that was loaded for them, so that it goes when they do.
    if (!wasCached) TextureCache::shared().remove(image);

    // Registered only now, so a sheet that failed above is tried again on the next call.
    Sheet& sheet = m_sheets[fileName];
    for (const PropertyList& entry : (*list)["frames"].entries) {
        if (auto frame = readFrame(entry, texture))
            sheet[entry.key] = std::move(frame);
        else
            logLine("bad sheet: %s: frame %s lies outside the image", fileName.c_str(), entry.key.c_str());
    }
    return true;
}

Texture* SpriteFrameCache::findSheetTexture(const std::string& fileName) const {
    const auto sheet = m_sheets.find(fileName);
    return sheet == m_sheets.end() || sheet->second.empty() ? nullptr : sheet->second.begin()->second->getTexture();
}

SpriteFrame* SpriteFrameCache::find(const std::string& frameName) const {
    // Sheets are visited in order of file name, so that order, not the order of loading, decides
    // between equal frame names.
    for (const auto& [fileName, sheet] : m_sheets)
        if (const auto found = sheet.find(frameName); found != sheet.end()) return found->second;
    return nullptr;
}

SpriteFrame* SpriteFrameCache::require(const std::string& frameName) const {
    SpriteFrame* frame = find(frameName);
    if (!frame) logLine("missing frame: %s", frameName.c_str());
    return frame;
}

// The result can be shorter than count, so an index in it need not be the frame's number.
std::vector<SpriteFrame*> SpriteFrameCache::requireNumbered(const std::string& format, int count) const {
    std::vector<SpriteFrame*> frames;
    for (int i = 0; i < count; ++i)
        if (SpriteFrame* frame = require(formatText(format, i))) frames.push_back(frame);
    return frames;
}
