#pragma once

#include "yk/ui/YkNode.h"

#include <initializer_list>
#include <string>
#include <vector>

class YkResource;

/// The base of screens. Its constructor declares the files it needs; they are loaded before it shows and unloaded
/// when no layer needs them any more. `keep` leaves a file loaded for the rest of the run.
class YkLayer : public YkRelay<Layer> {
public:
    ~YkLayer() override;

    /// Loads the declared files at once and calls `init`. A subclass calls this, then builds its content.
    virtual void initAsSubLayer();
    void leave() { removeFromParent(); }

    /// Reaches every visible descendant.
    void setOpacity(uint8_t opacity) override;

    void addUsedImageName(const std::string& fileName, bool keep = false);
    void addUsedImageNames(std::initializer_list<const char*> fileNames, bool keep = false);
    void addPlistFile(const std::string& fileName, bool keep = false);
    void addSoundFile(const std::string& fileName, bool keep = false);
    /// Declares the file only if other music is current.
    void addMusicFile(const std::string& fileName, bool keep = false);

    /// Declares an image and loads it at once, for a layer that is already up.
    YkResource* addLoadedImageByName(const std::string& fileName);
    void removeLoadedResource(YkResource* resource);
    void removeLoadedResourceByName(const std::string& fileName);

    /// Queues the declared files for loading and counts those that need it.
    int prepareResource();
    const std::vector<Ref<YkResource>>& getResourceArray() const { return m_resources; }

private:
    std::vector<Ref<YkResource>> m_resources;
};
