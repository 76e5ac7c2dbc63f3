#pragma once

#include "support/Driver.h"
#include "yk/network/YkProtocol.h"
#include "yk/ui/YkMainLayer.h"
#include "yk/ui/YkPopupLayer.h"

/// A main layer that notes what reaches it.
class NotingLayer : public YkMainLayer {
public:
    struct Answer {
        int button;
        int tag;
        YkUserObject userObject;
    };

    bool onReceiveNetResponse(YkProtocol* reply) override;
    bool onReceiveNetNotify(YkProtocol* push) override;
    bool onNetStatusChanged(YkNetStatus status, YkProtocol* protocol) override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;

    std::vector<Ref<YkProtocol>> replies;
    std::vector<Ref<YkProtocol>> pushes;
    std::vector<YkNetStatus> statuses;
    std::vector<Answer> answers;
    /// Called after a status has been noted.
    std::function<void(YkNetStatus)> onStatus;
};

/// A popup that comes and goes without animation.
class PlainPopup : public YkPopupLayer {
public:
    void enterAnimation(bool /*isReentry*/) override { setVisible(true); }
    void exitAnimation(PopupMode mode) override;
};

/// The framework without the game: a hub with the plainest layers, and a main layer that is current.
///
/// Its message boxes show "ok" and "cancel", its loading layer logs "loaded 1 of 3", and each of its pushes, whose ids
/// are 50000 and above, holds one integer.
class Stage : public Driver {
public:
    explicit Stage(Size window = {1136, 640});
    ~Stage() override;

    /// The first main layer, until it is replaced.
    NotingLayer* layer() const { return static_cast<NotingLayer*>(YkMainLayer::currentMainLayer()); }
    /// Switches scenes and waits until the layer is current.
    void switchTo(NotingLayer* next);
};
