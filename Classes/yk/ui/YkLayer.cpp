/*
 * Keeps the list of files a layer declares and ties their loading to the layer's life. Declaring
 * just records a file; prepareResource queues the list, and the destructor unloads what is not
 * marked to be kept. Opacity set on a layer is passed down its visible tree.
 */
#include "yk/ui/YkLayer.h"

#include "yk/Yk.h"
#include "yk/ui/YkResource.h"
#include "yk/util/Utils.h"

#include <set>

namespace {

void fadeVisibleDescendants(const Node& node, uint8_t opacity) {
    for (Node* child : node.getChildren()) {
        // A hidden child is skipped with its whole subtree, so it keeps its old opacity when it is
        // shown later.
        if (!child->isVisible()) continue;
        // Overwrites the child's value and does not scale it: a child at 128 goes to 255 when the
        // layer does.
        child->setOpacity(opacity);
        fadeVisibleDescendants(*child, opacity);
    }
}

} // namespace

YkLayer::~YkLayer() {
    for (YkResource* resource : m_resources)
        if (!resource->getKeepResource()) resource->unload();
}

void YkLayer::initAsSubLayer() {
    // Queue, load, then init: the files have to be there before content is built from them.
    prepareResource();
    YkResource::loadStatic();
    init();
}

void YkLayer::setOpacity(uint8_t opacity) {
    Layer::setOpacity(opacity);
    fadeVisibleDescendants(*this, opacity);
}

void YkLayer::addUsedImageName(const std::string& fileName, bool keep) {
    m_resources.push_back(makeRef<YkResource>(YkResource::Type::Image, fileName, keep));
}

void YkLayer::addUsedImageNames(std::initializer_list<const char*> fileNames, bool keep) {
    for (const char* fileName : fileNames) addUsedImageName(fileName, keep);
}

void YkLayer::addPlistFile(const std::string& fileName, bool keep) {
    m_resources.push_back(makeRef<YkResource>(YkResource::Type::Sheet, fileName, keep));
}

void YkLayer::addSoundFile(const std::string& fileName, bool keep) {
    m_resources.push_back(makeRef<YkResource>(YkResource::Type::Sound, fileName, keep));
}

void YkLayer::addMusicFile(const std::string& fileName, bool keep) {
    const std::string& current = Yk::sharedYk()->getCurrentBGMFileName();
    // When nothing or this same file is current, no entry is made, so this layer's destructor will
    // not unload that music.
    if (!current.empty() && current != fileName)
        m_resources.push_back(makeRef<YkResource>(YkResource::Type::Music, fileName, keep));
}

YkResource* YkLayer::addLoadedImageByName(const std::string& fileName) {
    addUsedImageName(fileName);
    // The entry just added is the last one. It is not marked to be kept, so it goes with the layer
    // unless removed sooner.
    m_resources.back()->load();
    return m_resources.back();
}

void YkLayer::removeLoadedResource(YkResource* resource) {
    if (!resource) return;
    // Unloads even a file marked to be kept, and does so while the list still holds a reference to
    // the resource.
    resource->unload();
    std::erase(m_resources, resource);
}

void YkLayer::removeLoadedResourceByName(const std::string& fileName) {
    removeLoadedResource(
        Utils::findFirst(m_resources, [&](const YkResource* resource) { return resource->getFileName() == fileName; }));
}

int YkLayer::prepareResource() {
    int queued = 0;
    std::set<std::string_view> fileNames;
    for (YkResource* resource : m_resources) {
        // A file declared twice is queued and counted once, and its first declaration decides
        // whether it is kept.
        if (!fileNames.insert(resource->getFileName()).second) continue;
        queued += resource->getKeepResource() ? resource->addKeepResource() : resource->addLoadResource();
    }
    return queued;
}
