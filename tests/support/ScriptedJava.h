#pragma once

#include "hosts/desktop/platform/SimulatedPlatform.h"

#include <optional>
#include <set>

/// The desktop's answers in place of the Java side, with a record of the commands and a script in place of the player:
/// unless it is told otherwise, every dialog is confirmed at once.
class ScriptedJava final : public SimulatedPlatform {
public:
    using SimulatedPlatform::SimulatedPlatform;

    void refuseNext() { ++m_refusals; }
    /// From now on the dialogs appear, to be answered by tapping "simulation_confirm" or "simulation_refuse".
    void showDialogs() { m_showsDialogs = true; }
    /// Commands with this word are only recorded, so that a test can call `from_java` itself.
    void ignore(const std::string& word) { m_ignored.insert(word); }
    void setVersionCode(int code) { m_versionCode = code; }

    const std::vector<std::string>& commands() const { return m_commands; }
    /// The commands that begin with a word.
    std::vector<std::string> commands(const std::string& word) const;
    /// Empty when there was none.
    std::string lastCommand() const { return m_commands.empty() ? "" : m_commands.back(); }
    /// The links that a browser would have opened.
    const std::vector<std::string>& openedUrls() const { return m_openedUrls; }
    /// The page that the web view shows; none while there is no view.
    const std::optional<std::string>& webViewUrl() const { return m_webViewUrl; }

    void sendMessage(const std::string& command) override;
    int getVersionCode() override { return m_versionCode.value_or(SimulatedPlatform::getVersionCode()); }
    void updateWebViewUrl(const std::string& url) override;
    void removeWebView() override;

private:
    void showDialog(const std::string& question, Answer answer) override;
    bool openInBrowser(const std::string& url) override;

    std::vector<std::string> m_commands;
    std::vector<std::string> m_openedUrls;
    std::optional<std::string> m_webViewUrl;
    std::set<std::string> m_ignored;
    std::optional<int> m_versionCode;
    int m_refusals = 0;
    bool m_showsDialogs = false;
};
