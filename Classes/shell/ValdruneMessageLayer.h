#pragma once

#include "yk/ui/YkMessageLayer.h"

/// The game's message box: a text on parchment above "ok" and perhaps "cancel".
class ValdruneMessageLayer final : public YkMessageLayer {
public:
    static constexpr int kTag = 300000;
    static constexpr int kOkLabelTag = 301000;
    static constexpr int kTextLabelTag = 302000;

    ValdruneMessageLayer() { setTag(kTag); }

    /// Changes the text of a box already shown.
    void setText(const std::string& text);

    void enterAnimation(bool isReentry) override;
    void exitAnimation(PopupMode mode) override;

private:
    std::vector<MenuItem*> initCustom(const std::string& text, YkMessageType type,
                                      const std::string& extraText) override;
    MenuItem* addButton(const char* key, float x, int labelTag);
};
