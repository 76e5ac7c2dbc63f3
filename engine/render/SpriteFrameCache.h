/// The frames of the loaded sprite sheets (".plist" files, see docs/engine-files.md), by frame name.
#pragma once

#include "engine/render/SpriteFrame.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    /// Adds the sheet's frames and loads its image. A missing or damaged sheet is logged and gives false.
    bool addSheet(const std::string& fileName);
    /// Sprites that show one of its frames keep it.
    void removeSheet(const std::string& fileName) { m_sheets.erase(fileName); }

    /// The image that the sheet's frames show, or null if the sheet is not loaded or has no frames.
    Texture* findSheetTexture(const std::string& fileName) const;

    /// The frame or null; logs nothing.
    SpriteFrame* find(const std::string& frameName) const;
    /// As `find`, for a frame that ought to be there: its absence is logged.
    SpriteFrame* require(const std::string& frameName) const;
    /// The frames that the format names with 0 to count - 1. A missing one is logged and left out.
    std::vector<SpriteFrame*> requireNumbered(const std::string& format, int count) const;

private:
    using Sheet = std::unordered_map<std::string, Ref<SpriteFrame>>;
    std::map<std::string, Sheet> m_sheets;
};
