#include "yk/ui/YkResource.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <deque>
#include <map>

namespace {

using enum YkResource::Type;

struct LoadedFile {
    YkResource::Type type;
    bool isKept;
    int users = 0;
};

std::map<std::string, LoadedFile> s_loadedFiles;
std::deque<Ref<YkResource>> s_queue;

bool loadFile(YkResource::Type type, const std::string& name) {
    switch (type) {
    case Sheet: SpriteFrameCache::shared().addSheet(name); break;
    case Image: return TextureCache::shared().addImage(name) != nullptr;
    case Sound: Audio::shared().preloadEffect(name); break;
    case Music: Audio::shared().preloadMusic(name); break;
    }
    return true;
}

void unloadFile(YkResource::Type type, const std::string& name) {
    switch (type) {
    case Sheet: SpriteFrameCache::shared().removeSheet(name); break;
    case Image: TextureCache::shared().remove(name); break;
    case Sound: Audio::shared().unloadEffect(name); break;
    case Music: break; // freed when other music replaces it
    }
}

} // namespace

bool YkResource::load() {
    if (m_loaded) return true;
    if (!isLoaded(m_fileName) && !loadFile(m_type, m_fileName)) return false;
    ++s_loadedFiles.try_emplace(m_fileName, LoadedFile{m_type, m_keep}).first->second.users;
    m_loaded = true;
    return true;
}

Texture* YkResource::getTexture() const {
    if (!m_loaded) return nullptr;
    switch (m_type) {
    case Sheet: return SpriteFrameCache::shared().findSheetTexture(m_fileName);
    case Image: return TextureCache::shared().find(m_fileName);
    default: return nullptr;
    }
}

void YkResource::unload() {
    std::erase(s_queue, this);
    if (!std::exchange(m_loaded, false)) return;
    const auto file = s_loadedFiles.find(m_fileName);
    if (file == s_loadedFiles.end() || --file->second.users > 0 || file->second.isKept) return;
    unloadFile(m_type, m_fileName);
    s_loadedFiles.erase(file);
}

bool YkResource::addLoadResource() {
    // Another layer's claim on the same file is no substitute: the file would go with that layer.
    if (isKept(m_fileName) || std::ranges::count(s_queue, this, &Ref<YkResource>::get) > 0) return false;
    s_queue.emplace_back(this);
    return true;
}

bool YkResource::addKeepResource() {
    addLoadResource();
    return !isKept(m_fileName);
}

int YkResource::queuedCount() {
    return static_cast<int>(s_queue.size());
}

Ref<YkResource> YkResource::takeQueued() {
    if (s_queue.empty()) return nullptr;
    Ref<YkResource> first = std::move(s_queue.front());
    s_queue.pop_front();
    return first;
}

int YkResource::loadStatic() {
    int loaded = 0;
    while (const Ref<YkResource> resource = takeQueued()) loaded += resource->load();
    return loaded;
}

bool YkResource::isLoaded(const std::string& fileName) {
    return s_loadedFiles.contains(fileName);
}

bool YkResource::isKept(const std::string& fileName) {
    const auto file = s_loadedFiles.find(fileName);
    return file != s_loadedFiles.end() && file->second.isKept;
}

void YkResource::reloadStatic() {
    for (const auto& [name, file] : s_loadedFiles)
        if (file.type == Sound) loadFile(Sound, name);
}

void YkResource::dumpInfo() {
    logLine("--------------------------------------");
    for (const auto& [name, file] : s_loadedFiles) logLine("%s", name.c_str());
    logLine("======================================");
}

void YkResource::finalizeStatic() {
    s_queue.clear();
    s_loadedFiles.clear();
}
