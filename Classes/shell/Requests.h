#pragma once

#include "yk/Yk.h"
#include "yk/network/YkProtocol.h"

#include <initializer_list>

class YkPopupLayer;
enum class Feature : int;

// What every screen does around a request: send it, ask first, report a failure, refresh afterwards.

/// Sends a request under the connecting layer.
template <class Message, class... Arguments>
void sendRequest(Arguments&&... arguments) {
    Yk::sharedYk()->sendProtocol(makeRef<Message>(std::forward<Arguments>(arguments)...));
}

/// Shows the text of a key as a toast.
void toast(std::string_view key);

/// Whether the feature is open. If it is not, a toast says what opens it.
bool requireFeature(Feature feature);

struct FailureText {
    Reason reason;
    const char* key;
};

/// Toasts the text listed for the reason of a failed reply, and says whether there was one.
bool toastFailure(const YkProtocol* reply, std::initializer_list<FailureText> texts);

/// A message box with OK only.
void showNotice(const std::string& text, int tag = -1, const YkUserObject& userObject = {});
/// A message box with OK and Cancel. The answer comes to `onMessageLayerResult` with the tag.
void askQuestion(const std::string& text, int tag, const YkUserObject& userObject = {});
/// Hands a command to whichever screen owns the tag, as if its question had been answered with OK.
void postCommand(int tag, const YkUserObject& userObject = {});

// These act on the current main layer, if there is one.

void refreshScene();
void showPopup(YkPopupLayer* popup);
