#pragma once

#include "shell/ValdrunePopupLayer.h"

/// One long text in a scrolling panel.
class TextPopupLayer final : public ValdrunePopupLayer {
public:
    static TextPopupLayer* create(const std::string& text) { return makeTemporary<TextPopupLayer>(text); }
    explicit TextPopupLayer(std::string text);

    void initAsSubLayer() override;

private:
    std::string m_text;
};
