#pragma once

#include "engine/scene/Layer.h"
#include "yk/YkCallbacks.h"

/// A node that takes part in the framework's callbacks by handing each one to its children. A subclass overrides those
/// that concern it, and calls the base to let its children see them too.
template <class Base>
class YkRelay : public Base,
                public YkCanHandleNetworkResult,
                public YkCanHandleMessageResult,
                public YkCanUpdateByData {
public:
    bool onReceiveNetResponse(YkProtocol* reply) override;
    bool onReceiveNetNotify(YkProtocol* push) override;
    bool onNetStatusChanged(YkNetStatus status, YkProtocol* protocol) override;
    bool onDataReceived(int byteCount) override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    void updateByData() override;
    void updateByDataPeriod() override;

    /// Limits the drawing to a rectangle in world space, or lifts the limit.
    void clipContent(const Rect& rect, bool on) { this->setClipRect(on ? std::optional(rect) : std::nullopt); }
};

extern template class YkRelay<Node>;
extern template class YkRelay<Layer>;

/// The base of composite widgets: cards, bars, panels.
class YkNode : public YkRelay<Node> {
public:
    static YkNode* create() { return makeTemporary<YkNode>(); }

    /// The touch priority for the menus and tables that the node makes.
    int getPriority() const { return m_priority; }
    void setPriority(int priority) { m_priority = priority; }

    /// Reaches the direct children only.
    void setOpacity(uint8_t opacity) override;

    /// The bounding box, moved into world space.
    Rect getVisibleRegion() const;

private:
    int m_priority = 1;
};
