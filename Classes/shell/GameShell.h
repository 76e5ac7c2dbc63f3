#pragma once

#include "engine/scene/Application.h"

#include <string>
#include <vector>

class DefinitionFile;
class ServerInfo;

/// The application. A host installs its `JavaSide`, sets the folders, and then makes one.
class GameShell final : public Application {
public:
    GameShell();
    ~GameShell() override;

    bool onLaunched() override;
    void onBackground() override;
    void onForeground() override;

    /// The definition tables queued for the loading popup, in the order of loading.
    static const std::vector<DefinitionFile*>& getLoadDataArray() { return s_loadData; }
    static void addLoadData(DefinitionFile* table) { s_loadData.push_back(table); }

    /// Whether a finished platform login goes on to the game server.
    static bool isAutoConnect() { return s_isAutoConnect; }
    static void setAutoConnect(bool autoConnect) { s_isAutoConnect = autoConnect; }
    /// Logs in to the pending server with the platform's account.
    static void connectToServer();

    // Each sends one command to the Java side; the other commands are in "shell/JavaBridge.h".

    /// Says who is playing.
    static void notifyPlayer();
    static void openUrl(const std::string& url);
    static void shareGameWithFacebook(const std::string& text, const std::string& imageUrl, const std::string& link);
    static void showAd();
    /// Makes the server the pending one; the Java side's answer logs in there.
    static void verifyFacebookId(const std::string& facebookId, ServerInfo* server);
    static void requestBindFacebookId();
    /// Starts the platform's login.
    static void login(bool autoConnect);
    static void unzipObb();
    static void inviteFriend();

private:
    static inline std::vector<DefinitionFile*> s_loadData;
    static inline bool s_isAutoConnect = false;

    bool m_isInBackground = false;
};
