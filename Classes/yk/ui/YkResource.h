#pragma once

#include "engine/core/Object.h"
#include "yk/YkCanLoad.h"

#include <string>

class Texture;

/// A layer's claim on one file. A file stays in the engine's caches while some claim on it is loaded; a kept one stays
/// for good. Claims are queued first, so that the loading layer can load them one a frame.
class YkResource final : public Object, public YkCanLoad {
public:
    enum class Type { Sheet = 0, Image = 1, Sound = 2, Music = 3 };

    YkResource(Type type, std::string fileName, bool keep)
        : m_type(type), m_fileName(std::move(fileName)), m_keep(keep) {}

    /// False only for an image that cannot be read.
    bool load() override;
    /// Does nothing unless this claim is loaded.
    void unload() override;

    /// The picture of a loaded image or sheet, else null.
    Texture* getTexture() const;

    Type getType() const { return m_type; }
    const std::string& getFileName() const { return m_fileName; }
    bool getKeepResource() const { return m_keep; }
    bool getLoaded() const { return m_loaded; }

    /// Queues the claim unless it is queued or its file is kept already, and says whether it did.
    bool addLoadResource();
    /// The same for a claim that keeps its file, but true also if it was queued already.
    bool addKeepResource();

    static int queuedCount();
    /// Null if the queue is empty.
    static Ref<YkResource> takeQueued();
    /// Loads all that is queued and counts the successes.
    static int loadStatic();

    static bool isLoaded(const std::string& fileName);
    static bool isKept(const std::string& fileName);
    /// Preloads the sound effects again, after the audio device has lost them.
    static void reloadStatic();
    static void dumpInfo();
    /// Forgets all files.
    static void finalizeStatic();

private:
    Type m_type;
    std::string m_fileName;
    bool m_keep;
    bool m_loaded = false;
};
