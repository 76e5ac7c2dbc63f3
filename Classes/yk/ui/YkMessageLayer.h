#pragma once

#include "yk/ui/YkPopupLayer.h"

class Menu;
class MenuItem;

/// A notice or a question. A subclass draws it, and calls `onPostMessageResult` at the end of its exit animation.
/// It waits for its answer above every popup and spinner, and the later of two boxes stands above the earlier.
class YkMessageLayer : public YkPopupLayer {
public:
    YkMessageLayer() { setStacking(PopupStacking::OnTop); }

    using YkPopupLayer::init;
    void init(const std::string& text, YkMessageType type, const std::string& extraText, const YkUserObject& userObject,
              int tag);

protected:
    /// Draws the box and returns its buttons: OK first, then Cancel.
    virtual std::vector<MenuItem*> initCustom(const std::string& text, YkMessageType type,
                                              const std::string& extraText);
    /// Tells the current main layer which button was pressed.
    void onPostMessageResult();

    Menu* getMenu() const { return m_menu; }
    void setClickSound(const std::string& fileName) { m_clickSound = fileName; }

private:
    void menuCallback(const MenuItem* button);

    int m_result = kButtonCancel;
    YkUserObject m_userObject;
    Menu* m_menu = nullptr;
    std::string m_clickSound;
};
