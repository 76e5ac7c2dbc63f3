#pragma once
/// The layouts and small rules that the alliance, mail, chat and contact screens share.

#include "shell/Forms.h"
#include "shell/Requests.h"

class Alliance;
class CircleNumSprite;
class ValdrunePopupLayer;
class YkLayer;

namespace social {

/// Sends the query of a tab. The tab comes back with the reply, and is selected only then.
template <class Message, class... Arguments>
void queryForTab(Object* tab, Arguments&&... arguments) {
    const Ref<Message> query = makeRef<Message>(std::forward<Arguments>(arguments)...);
    query->setUserObject(tab);
    Yk::sharedYk()->sendProtocol(query);
}

/// Toasts why the server refused something that takes a rank, if it did.
void toastRefusal(const YkProtocol* reply);

/// A plain panel with its close button, centred, `width` of the window's width whatever the window's shape: unlike
/// `ui::plainPanel`, it does not narrow on a wide window. Returns the width.
float plainPanelOfWindow(ValdrunePopupLayer* popup, float width, float height);

/// A count, hidden at first, on the upper right corner of a sibling.
CircleNumSprite* addBadge(const Node* tab);

// What players type. Both tell the player what is wrong with a text that they refuse.

bool checkCharacters(const std::string& text);
/// The key's text takes the maximum.
bool checkLength(const std::string& text, int maximum, const char* key);

// Pictures and names

/// The image if it is loaded, else "". For names made from a number that the server chose.
std::string imageOrNone(const std::string& name);

constexpr const char* kEmblemFormat = "face_alliance_%d.png";
/// Declares every emblem and its frame.
void useEmblems(YkLayer* layer);
std::string emblemImage(int portraitId);

/// "Silver Wolves Member(5/8)".
std::string nameLine(const Alliance& alliance);

/// A wrapping text from `left` to the parent's right edge that hangs down from `top`. Returns where it ends.
float hangText(Node* parent, const std::string& text, float fontSize, float left, float top, Color color);

} // namespace social
