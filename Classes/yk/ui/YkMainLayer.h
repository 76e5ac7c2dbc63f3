#pragma once

#include "yk/ui/YkLayer.h"

class Menu;
class MenuItem;
class YkBlockLayer;
class YkConnectingLayer;
class YkPopupLayer;
enum class PopupStacking;
class YkSocket;
struct YkSocketEvent;

/// The root of a scene. The current one holds the popups, and brings what the socket has received down the tree.
class YkMainLayer : public YkLayer {
public:
    /// The last one to have finished entering. Null before the first, and while the loading layer shows.
    static YkMainLayer* currentMainLayer() { return s_pCurrentMainLayer; }
    /// The same, for a caller that has nothing to do without one: its absence is logged.
    static YkMainLayer* requireCurrent();

    ~YkMainLayer() override;

    bool init() override;
    void onEnterFinished() override;
    void onExit() override;

    /// A new scene that holds this layer.
    Scene* createScene();
    /// The last step of a scene switch, once the files are loaded.
    void initAndFadeIn(Scene* transition = nullptr);
    static void fadeInto(Scene* scene);

    virtual void showPopupLayer(YkPopupLayer* popup);
    /// Sets `Yk::s_zOrder` to that of the topmost popup or stacked overlay on stage, of those that do not stay on top.
    void recountPopups() const;
    /// For a popup that stays on top: just above those on stage that stack as it does.
    int nextOnTopZOrder(PopupStacking stacking) const;
    /// A menu above the popups opened so far and below the next.
    Menu* createMenu(const std::vector<MenuItem*>& items);

    /// Swallows all touches until it is hidden again.
    void showBlockingLayer();
    void hideBlockingLayer();
    bool isBlocking() const { return static_cast<bool>(m_blockingLayer); }
    YkBlockLayer* getBlockingLayer() const;

    YkConnectingLayer* getConnectingLayer() const;
    void setConnectingLayer(YkConnectingLayer* layer);
    void hideConnectingLayer();

    /// Decodes and distributes the socket's events, and keeps a silent connection alive.
    void handleNetwork();

protected:
    /// A message could not be read whole: a reply after it has been offered, a push instead. What the server did under
    /// it is unknown, so a scene that keeps the server's state may want to fetch that anew.
    virtual void onDamagedMessage(YkProtocol* /*message*/) {}

private:
    void handleEvent(YkSocket& socket, const YkSocketEvent& event);
    void deliver(YkProtocol* message);
    void offer(YkProtocol* message);

    static inline YkMainLayer* s_pCurrentMainLayer = nullptr;

    Ref<YkBlockLayer> m_blockingLayer;
    Ref<YkConnectingLayer> m_connectingLayer;
};
