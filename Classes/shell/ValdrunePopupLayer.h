#pragma once

#include "yk/ui/YkPopupLayer.h"

class YkLabelTTF;

enum class PopupAnimation { None = -1, SlideFromLeft = 0, SlideFromBottom = 1, Pop = 2 };

/// The base of the game's popups: how they come and go, and the furniture of a panel.
///
/// A subclass sets its tag and animation and declares its files in its constructor, and builds its content in
/// `initAsSubLayer` after calling the base.
class ValdrunePopupLayer : public YkPopupLayer {
public:
    /// Narrows a panel's width fraction on screens wider than 3:2, so that the panel keeps its shape.
    static float getScreenRatioFactor();

    void enterAnimation(bool isReentry) override;
    void exitAnimation(PopupMode mode) override;
    void onExit() override;

    /// Closes the popup with its animation. One that leaves at once instead uncovers the scene only as it goes.
    virtual void onBack();
    void backCallback() { onBack(); }
    /// Steps aside for the help page.
    void helpCallback();
    virtual std::string getHelpFileName() const { return {}; }

    /// Whether the popup stays open under the record that a new sign-in has brought in place of the one it was built
    /// on. A popup takes up afresh here what it keeps of the record; one whose action closes it on success answers
    /// `Closes` once the record shows that action carried out, and is then closed as that success closes it. The
    /// scene's refresh (`updateByData`) follows, so that what stays shows the new record.
    enum class Renewal { Stays, Closes };
    virtual Renewal renewAfterSignIn() { return Renewal::Stays; }

    PopupAnimation getAnimationType() const { return m_animation; }
    void setAnimationType(PopupAnimation animation) { m_animation = animation; }
    bool getIsClosing() const { return m_isClosing; }
    void setIsClosing(bool isClosing) { m_isClosing = isClosing; }

    // The furniture of a centred panel, whose size is given in fractions of the popup.

    void createCloseButton(float width, float height);
    void createHelpButton(float width, float height);
    /// Both buttons.
    void createTitleButton(float width, float height);
    void createImageTitle(const std::string& image, float width, float height);
    void createTextTitle(const std::string& text, float width, float height);
    void setTitleText(const std::string& text);

protected:
    /// The first entrance has ended. Opens the tip that is due on this popup's tag.
    virtual void onEnterEnd();

private:
    void enterEndCallback();
    void swapEndCallback();
    void replaceEndCallback();
    void setShown(bool isShown);

    PopupAnimation m_animation = PopupAnimation::SlideFromBottom;
    YkLabelTTF* m_title = nullptr;
    bool m_isClosing = false;
    /// It has told the scene that it covers it, and has not begun to close.
    bool m_hasCoveredScene = false;
};

/// The two halves of `PopupAnimation::Pop`, which the message box shares.
namespace pop {
/// Shrinks the popup to a dot, and returns the action that brings it out.
Action* in(YkPopupLayer* popup);
Action* out();
} // namespace pop
