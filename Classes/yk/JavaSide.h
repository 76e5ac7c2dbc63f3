#pragma once

#include <string>

/// What the client asks of the app around it. A host implements this and installs it before the game starts; this
/// base, which is in place until then, has nobody to tell.
class JavaSide {
public:
    static JavaSide& current();
    /// The host keeps the object alive; null puts the base back.
    static void install(JavaSide* side);

    virtual ~JavaSide() = default;

    /// One command of ";"-separated fields.
    virtual void sendMessage(const std::string& /*command*/) {}
    virtual int getLoginType() { return 0; }
    virtual int getVersionCode() { return 0; }

    /// The one web view, in a rectangle of frame pixels.
    virtual void showWebView(const std::string& /*url*/, int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}
    virtual void updateWebViewUrl(const std::string& /*url*/) {}
    virtual void removeWebView() {}
};
