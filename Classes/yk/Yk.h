#pragma once

#include "yk/YkCallbacks.h"

#include <string>

class Scene;
class YkConnectingLayer;
class YkLoadingLayer;
class YkMainLayer;
class YkMessageLayer;
class YkNotifyProtocolHeaderDecoder;

/// The framework's hub: how any screen sends a request, asks a question, switches scenes or plays a sound. The game
/// installs a subclass that supplies its push decoder and its own looks.
class Yk : public Object {
public:
    /// The z-order of the topmost popup; 0 without one.
    static inline int s_zOrder = 0;
    static int currentZOrder() { return s_zOrder; }

    /// Installs the hub, makes the first socket, seeds the random generator and has downloads found first.
    static void initStatic(Ref<Yk> hub);
    static void finalizeStatic();
    static Yk* sharedYk() { return s_sharedYk; }

    virtual Ref<YkNotifyProtocolHeaderDecoder> getNotifyProtocolHeaderDecoder() { return {}; }
    virtual Ref<YkLoadingLayer> createLoadingLayer() { return {}; }
    virtual Ref<YkConnectingLayer> createConnectingLayer() { return {}; }
    virtual Ref<YkMessageLayer> createMessageLayer() { return {}; }
    virtual std::string getFontName() const { return "Arial"; }
    std::string getWritablePath() const;

    /// Fades into the layer, by way of the loading layer if it has files to load. Without any, a given transition is
    /// shown in place of the layer's own scene.
    void replaceMainLayer(YkMainLayer* layer, Scene* transition = nullptr);

    void sendProtocol(const Ref<YkProtocol>& protocol, bool showConnectingLayer = true);
    /// Does nothing while one is shown: a second request shares the first one's time-out.
    void showConnectingLayer(YkProtocol* protocol, int ticks);
    /// The answer reaches the current main layer's `onMessageLayerResult`. Null without a main layer. The box stays
    /// above popups and spinners, and above boxes shown before it; one that is `aboveOtherBoxes` also above those
    /// shown after it.
    YkMessageLayer* showMessageLayer(const std::string& text, YkMessageType type = YkMessageType::Ok,
                                     const std::string& extraText = {}, const YkUserObject& userObject = {},
                                     int tag = -1, bool aboveOtherBoxes = false);

    virtual void playSound(const std::string& fileName, bool loop = false);
    /// While muted, the file is only remembered. The hub starts muted.
    void playMusic(const std::string& fileName, bool loop = true);
    void muteMusic(bool mute);
    /// Empty until some music has been asked for.
    const std::string& getCurrentBGMFileName() const { return m_musicFile; }
    bool getIsCurrentBGMMute() const { return m_isMusicMuted; }
    bool getIsCurrentBGMPlayed() const { return m_isMusicStarted; }

private:
    void addWritePathToSearchPath() const;
    void startMusic(bool loop);

    static Ref<Yk> s_sharedYk;

    std::string m_musicFile;
    bool m_isMusicMuted = true;
    bool m_isMusicStarted = false;
};
