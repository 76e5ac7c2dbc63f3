#pragma once
/// What the player sees while the game waits: for a server, or for the next scene's files.

#include "yk/ui/YkConnectingLayer.h"
#include "yk/ui/YkLoadingLayer.h"

class YkLabelTTF;

/// A spinner on a small panel in the middle of the parent.
void addWaitingPanel(Node* parent);
/// The same with the place in a queue, whose label is returned.
YkLabelTTF* addQueuePanel(Node* parent, int place);

class ValdruneConnectingLayer final : public YkConnectingLayer {
public:
    ValdruneConnectingLayer() { setIsShowBg(false); }

    using YkConnectingLayer::init;
    void init(int ticks) override;
    /// A connection or a login that times out counts as lost, so that the scene connects anew.
    void setProtocol(YkProtocol* protocol) override;
};

/// A picture above a spinner and a random tip.
class ValdruneLoadingLayer final : public YkLoadingLayer {
    void initCustom(int total) override;
};
