#pragma once

#include "shell/ValdrunePopupLayer.h"

/// Tells a returning player what is new in this version, once in a run.
class AppNewFeaturePopupLayer final : public ValdrunePopupLayer {
public:
    static AppNewFeaturePopupLayer* create(const std::string& text) {
        return makeTemporary<AppNewFeaturePopupLayer>(text);
    }
    explicit AppNewFeaturePopupLayer(std::string text);

    static bool isShown() { return s_isShown; }
    static void setIsShown(bool isShown) { s_isShown = isShown; }

    void initAsSubLayer() override;

private:
    static inline bool s_isShown = false;

    std::string m_text;
};
