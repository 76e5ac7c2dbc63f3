#pragma once

#include "yk/ui/YkNode.h"

#include <string>

/// A short notice in the middle of the scene that fades after a second. A new one replaces the one on display.
class ToastSprite final : public YkNode {
public:
    static constexpr int kTag = 100000;

    static void show(const std::string& text);

    /// The key of a text that the Java side wants shown.
    static void setPendingText(std::string key) { s_pendingText = std::move(key); }
    static const std::string& getPendingText() { return s_pendingText; }

private:
    void setText(const std::string& text);

    static inline std::string s_pendingText;
};
