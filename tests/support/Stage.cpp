/*
 * Brings up the framework with the smallest set of layers and protocols that it can run on.
 * PlainHub is the factory through which the framework gets its loading, connecting and message
 * layers and its push decoder. The Stage installs that hub, makes a NotingLayer the first scene
 * and runs one frame; from then on the layer records events and passes them to its base class.
 */
#include "support/Stage.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/widgets/MenuItem.h"
#include "yk/Yk.h"
#include "yk/ui/YkConnectingLayer.h"
#include "yk/ui/YkLabelTTF.h"
#include "yk/ui/YkLoadingLayer.h"
#include "yk/ui/YkMessageLayer.h"
#include "yk/util/Layout.h"

namespace {

class PlainBox final : public YkMessageLayer {
    std::vector<MenuItem*> initCustom(const std::string& text, YkMessageType type, const std::string&) override {
        YkLabelTTF::create(text, 0.05f, {0.5f, 0.6f, 0.8f, 0.2f}, this);
        if (type == YkMessageType::Ok) return {addButton("ok", 0.5f)};
        // The order of this list differs from nothing on screen: "ok" comes first and stands on
        // the left, "cancel" second.
        return {addButton("ok", 0.4f), addButton("cancel", 0.6f)};
    }

    MenuItem* addButton(const char* text, float x) {
        const Rect bounds(x, 0.3f, 0.15f, 0.1f);
        YkLabelTTF::create(text, 0.05f, bounds, this);
        MenuItem* button = MenuItem::create(nullptr);
        Utils::setFrame(bounds, button, this);
        return button;
    }

    // With no animation to wait for, the result is delivered at once, and before the box leaves.
    void exitAnimation(PopupMode) override {
        onPostMessageResult();
        leave();
    }
};

class LoggingLoadingLayer final : public YkLoadingLayer {
    void onLoading(int loaded, int total) override { logLine("loaded %d of %d", loaded, total); }
};

class PlainPush final : public YkProtocolNotify {
public:
    using YkProtocolNotify::YkProtocolNotify;

private:
    // Takes the one integer of the body out of the buffer; a test's push has to carry it.
    void onDecodeSuccess() override { getResponseBuffer()->readInt(); }
};

class PlainDecoder final : public YkNotifyProtocolHeaderDecoder {
    Ref<YkProtocol> createFromBuffer(MessageId id, YkSocketBuffer* buffer) override {
        // Push 50000 is decoded as a PlainPush, while 49999 yields null.
        return id >= MessageId{50000} ? makeRef<PlainPush>(id, buffer) : nullptr;
    }
};

class PlainHub final : public Yk {
    Ref<YkNotifyProtocolHeaderDecoder> getNotifyProtocolHeaderDecoder() override { return makeRef<PlainDecoder>(); }
    Ref<YkLoadingLayer> createLoadingLayer() override { return makeRef<LoggingLoadingLayer>(); }
    Ref<YkConnectingLayer> createConnectingLayer() override { return makeRef<YkConnectingLayer>(); }
    Ref<YkMessageLayer> createMessageLayer() override { return makeRef<PlainBox>(); }
};

} // namespace

bool NotingLayer::onReceiveNetResponse(YkProtocol* reply) {
    // The list holds a Ref, which keeps the reply alive for the test after the framework has let
    // go of it.
    replies.emplace_back(reply);
    return YkMainLayer::onReceiveNetResponse(reply);
}

bool NotingLayer::onReceiveNetNotify(YkProtocol* push) {
    pushes.emplace_back(push);
    return YkMainLayer::onReceiveNetNotify(push);
}

bool NotingLayer::onNetStatusChanged(YkNetStatus status, YkProtocol* protocol) {
    statuses.push_back(status);
    // The status is already in the list when the callback runs, so the callback can look at the
    // whole sequence.
    if (onStatus) onStatus(status);
    return YkMainLayer::onNetStatusChanged(status, protocol);
}

bool NotingLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    answers.push_back({button, tag, userObject});
    return YkMainLayer::onMessageLayerResult(button, tag, userObject);
}

// Stepping aside only hides the popup, so that enterAnimation can show it again; the other modes
// make it leave. Either way the next popup is let in at the end, when this one is out of sight.
void PlainPopup::exitAnimation(PopupMode mode) {
    if (mode == PopupMode::StepAside) {
        setVisible(false);
    } else {
        leave();
    }
    nextPopupLayerEnter(false);
}

Stage::Stage(Size window) : Driver(window) {
    // The hub has to be in place before the first layer is made, since the framework takes its
    // parts from it.
    Yk::initStatic(makeRef<PlainHub>());
    auto* first = makeTemporary<NotingLayer>();
    Director::shared().replaceScene(first->createScene());
    first->init();
    // A frame of no duration lets the new scene take effect without moving time on.
    Driver::runFrame(0s);
}

Stage::~Stage() {
    Director::shared().end();
    // This last frame after end() runs while the hub still exists; finalizing the hub earlier
    // would pull it from under the scene's clean-up.
    Director::shared().runFrame(0);
    Yk::finalizeStatic();
}

void Stage::switchTo(NotingLayer* next) {
    Yk::sharedYk()->replaceMainLayer(next);
    // The replacement is not immediate, so frames are run until layer() returns the new one.
    stepUntil([&] { return layer() == next; });
}
