/*
 * Wraps the simulated platform so that a test can see what was asked of it and decide the answers.
 * Commands and links are recorded, and dialogs are answered on the spot unless the test wants them
 * on screen.
 */
#include "support/ScriptedJava.h"

namespace {

std::string wordOf(const std::string& command) {
    // Without a semicolon, find gives npos and the whole command is the word.
    return command.substr(0, command.find(';'));
}

} // namespace

std::vector<std::string> ScriptedJava::commands(const std::string& word) const {
    std::vector<std::string> found = m_commands;
    std::erase_if(found, [&](const std::string& command) { return wordOf(command) != word; });
    return found;
}

void ScriptedJava::sendMessage(const std::string& command) {
    m_commands.push_back(command);
    // Ignored commands are recorded above all the same; only the simulated reaction is left out.
    if (!m_ignored.contains(wordOf(command))) SimulatedPlatform::sendMessage(command);
}

void ScriptedJava::updateWebViewUrl(const std::string& url) {
    SimulatedPlatform::updateWebViewUrl(url);
    m_webViewUrl = url;
}

void ScriptedJava::removeWebView() {
    SimulatedPlatform::removeWebView();
    m_webViewUrl.reset();
}

void ScriptedJava::showDialog(const std::string& question, Answer answer) {
    if (m_showsDialogs) return SimulatedPlatform::showDialog(question, std::move(answer));
    const bool isRefused = m_refusals > 0;
    // The flag counts as 1 or 0: two pending refusals turn down two dialogs, and the third is
    // confirmed with the count still at 0.
    m_refusals -= isRefused;
    answer(!isRefused);
}

bool ScriptedJava::openInBrowser(const std::string& url) {
    m_openedUrls.push_back(url);
    return true;
}
