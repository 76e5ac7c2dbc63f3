/*
 * Holds the one hub object and passes on what screens ask of it: requests go to the shared socket,
 * scene changes pass through a loading layer when there are files to load, spinners and message
 * boxes need a current main layer, and sounds go to Audio. initStatic has to run first, because
 * the shared pointer is null until then. The music methods share three members, the file last
 * asked for, whether it was started and whether music is muted, so that muting and changing tracks
 * can happen in either order.
 */
#include "yk/Yk.h"

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "yk/network/YkSocket.h"
#include "yk/ui/YkConnectingLayer.h"
#include "yk/ui/YkLoadingLayer.h"
#include "yk/ui/YkMainLayer.h"
#include "yk/ui/YkMessageLayer.h"
#include "yk/ui/YkResource.h"

Ref<Yk> Yk::s_sharedYk;

// The hub is stored first because the next line asks it for the push decoder.
void Yk::initStatic(Ref<Yk> hub) {
    s_sharedYk = std::move(hub);
    YkSocket::initStatic(s_sharedYk->getNotifyProtocolHeaderDecoder());
    seedRandom(wallMillis() / 1000);
    s_sharedYk->addWritePathToSearchPath();
}

void Yk::finalizeStatic() {
    YkResource::finalizeStatic();
    YkSocket::finalizeStatic();
    s_sharedYk.reset();
}

std::string Yk::getWritablePath() const {
    return files::writablePath();
}

void Yk::addWritePathToSearchPath() const {
    files::setSearchPaths({getWritablePath()});
}

void Yk::replaceMainLayer(YkMainLayer* layer, Scene* transition) {
    // A hub whose createLoadingLayer returns null takes the direct path below, even when files are
    // waiting.
    const Ref<YkLoadingLayer> loading = layer->prepareResource() > 0 ? createLoadingLayer() : nullptr;
    if (!loading) {
        YkResource::loadStatic();
        layer->initAndFadeIn(transition);
        return;
    }
    Scene* scene = Scene::create();
    scene->addChild(loading);
    loading->init(layer);
    YkMainLayer::fadeInto(scene);
}

void Yk::sendProtocol(const Ref<YkProtocol>& protocol, bool showConnectingLayer) {
    // A message that already has its result skips the server and is queued as an event, so its
    // sender still hears the answer in the usual way.
    if (protocol->getHasResult()) {
        YkSocket::sharedSocket()->postProtocol(protocol);
    } else {
        YkSocket::sharedSocket()->send(protocol, showConnectingLayer);
    }
}

void Yk::showConnectingLayer(YkProtocol* protocol, int ticks) {
    const YkMainLayer* mainLayer = YkMainLayer::requireCurrent();
    if (!mainLayer || mainLayer->getConnectingLayer()) return;
    const Ref<YkConnectingLayer> layer = createConnectingLayer();
    if (!verify(layer != nullptr, "YkConnectingLayer cannot be NULL")) return;
    layer->init(ticks);
    layer->setProtocol(protocol);
}

YkMessageLayer* Yk::showMessageLayer(const std::string& text, YkMessageType type, const std::string& extraText,
                                     const YkUserObject& userObject, int tag, bool aboveOtherBoxes) {
    if (!YkMainLayer::requireCurrent()) return nullptr;
    const Ref<YkMessageLayer> box = createMessageLayer();
    if (!verify(box != nullptr, "YkMessageLayer cannot be NULL")) return nullptr;
    if (aboveOtherBoxes) box->setStacking(PopupStacking::AboveOnTop);
    box->init(text, type, extraText, userObject, tag);
    box->enterAnimation(false);
    return box; // the main layer holds it now
}

void Yk::playSound(const std::string& fileName, bool loop) {
    Audio::shared().playEffect(fileName, loop);
}

void Yk::playMusic(const std::string& fileName, bool loop) {
    if (!m_musicFile.empty()) {
        // Asking again for the track that is playing leaves it running and ignores the new loop
        // flag.
        if (fileName == m_musicFile && Audio::shared().isMusicPlaying()) return;
        Audio::shared().stopMusic(!YkResource::isKept(m_musicFile));
        // Cleared so that a later unmute starts the new file instead of resuming the stopped one.
        m_isMusicStarted = false;
    }
    m_musicFile = fileName;
    if (!m_isMusicMuted) startMusic(loop);
}

void Yk::muteMusic(bool mute) {
    if (mute) {
        if (Audio::shared().isMusicPlaying()) Audio::shared().pauseMusic();
    } else if (m_isMusicStarted) {
        Audio::shared().resumeMusic();
    } else if (!m_musicFile.empty()) {
        startMusic(true);
    }
    m_isMusicMuted = mute;
}

void Yk::startMusic(bool loop) {
    Audio::shared().playMusic(m_musicFile, loop);
    m_isMusicStarted = true;
}
