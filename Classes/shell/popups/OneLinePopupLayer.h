#pragma once

#include "shell/ValdrunePopupLayer.h"

class YkEditBox;

/// The base of the popups that ask for one password or code: a prompt, a field, "ok" and "back".
class OneLinePopupLayer : public ValdrunePopupLayer {
public:
    enum class Input { Plain, Password };

    void initAsSubLayer() override;

protected:
    OneLinePopupLayer(const char* promptKey, Input input);

    virtual void okTouchCallback(const std::string& text) = 0;

private:
    void cancelTouchCallback() { onBack(); }

    const char* m_promptKey;
    Input m_input;
    YkEditBox* m_field = nullptr;
};
