/*
 * Carries the common steps around a request, from checking a feature to showing the outcome.
 * Message boxes go through the shared `Yk`, while commands, refreshes and popups go to the current
 * main layer and are dropped when there is none.
 */
#include "shell/Requests.h"

#include "data/progress/FeatureUnlock.h"
#include "data/text/StringResCache.h"
#include "shell/widgets/ToastSprite.h"
#include "yk/ui/YkMainLayer.h"

void toast(std::string_view key) {
    ToastSprite::show(tr(key));
}

bool requireFeature(Feature feature) {
    const FeatureUnlockCache* features = FeatureUnlockCache::getInstance();
    if (features->isUnlocked(feature)) return true;
    ToastSprite::show(features->getLockedText(feature));
    return false;
}

// The first listed reason that matches wins. False also covers a failure that is not in the list,
// so the caller still has to deal with those.
bool toastFailure(const YkProtocol* reply, std::initializer_list<FailureText> texts) {
    for (const auto& [reason, key] : texts) {
        if (!reply->failedWith(reason)) continue;
        toast(key);
        return true;
    }
    return false;
}

void showNotice(const std::string& text, int tag, const YkUserObject& userObject) {
    Yk::sharedYk()->showMessageLayer(text, YkMessageType::Ok, {}, userObject, tag);
}

void askQuestion(const std::string& text, int tag, const YkUserObject& userObject) {
    Yk::sharedYk()->showMessageLayer(text, YkMessageType::OkCancel, {}, userObject, tag);
}

// No box appears: the scene's handler is called directly, before this returns.
void postCommand(int tag, const YkUserObject& userObject) {
    if (YkMainLayer* scene = YkMainLayer::requireCurrent()) scene->onMessageLayerResult(kButtonOk, tag, userObject);
}

void refreshScene() {
    if (YkMainLayer* scene = YkMainLayer::requireCurrent()) scene->updateByData();
}

void showPopup(YkPopupLayer* popup) {
    if (YkMainLayer* scene = YkMainLayer::requireCurrent()) scene->showPopupLayer(popup);
}
