#pragma once

#include "yk/JavaSide.h"

/// The real Java side. Whatever it lacks is skipped: a command is not sent, and a query answers 0.
class JniSide final : public JavaSide {
public:
    void sendMessage(const std::string& command) override;
    int getLoginType() override;
    int getVersionCode() override;

    void showWebView(const std::string& url, int x, int y, int width, int height) override;
    void updateWebViewUrl(const std::string& url) override;
    void removeWebView() override;
};
