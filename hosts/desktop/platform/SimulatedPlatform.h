#pragma once

#include "engine/core/Object.h"
#include "hosts/desktop/platform/BackgroundJobs.h"
#include "hosts/desktop/platform/Payments.h"
#include "yk/JavaSide.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <vector>

class WebPlaceholder;

struct PlatformOptions {
    int loginType = 0;
    /// The stand-in's payment port on loopback; with 0, nothing can be bought.
    int payPort = 0;
    /// How long, in real time, an order waits for the payment port's answer before it is kept for a later try.
    std::chrono::milliseconds payPatience = std::chrono::seconds(5);
    /// Who invited this player, if anyone did.
    std::string inviteeServerId{};
    std::string inviteeUserId{};
};

/// Answers the game's commands where there is no Java side and no platform behind it. A success is reported only
/// after the player has confirmed a dialog that says it is a simulation. Ids, tokens and links are never logged.
class SimulatedPlatform : public JavaSide {
public:
    /// Installs itself, and hands over the device's id as a Java side does before the game starts.
    explicit SimulatedPlatform(const PlatformOptions& options);
    ~SimulatedPlatform() override;

    void sendMessage(const std::string& command) override;
    int getLoginType() override { return m_options.loginType; }
    int getVersionCode() override;

    void showWebView(const std::string& url, int x, int y, int width, int height) override;
    void updateWebViewUrl(const std::string& url) override;
    void removeWebView() override;

    /// The platform account and the Facebook id that this device signs in with.
    std::string getOuterId() const { return "simulated-" + m_deviceId; }
    std::string getFacebookId() const { return "facebook-" + m_deviceId; }

    /// Until every job that has gone to the background so far has ended, and posted what it had to tell the game.
    void waitForBackgroundJobs() { m_jobs.waitUntilIdle(); }

protected:
    using Answer = std::function<void(bool isConfirmed)>;

    // What reaches beyond the game, and so is replaced in tests.
    virtual void showDialog(const std::string& question, Answer answer);
    virtual bool openInBrowser(const std::string& url);

private:
    using Fields = std::vector<std::string>;

    /// A refusal is answered with the toast, if one is named.
    void ask(const std::string& question, std::function<void()> onConfirm, const char* refusalToast);
    std::string getAccessToken() const { return "token-" + m_deviceId; }

    void unzip(const Fields&);
    void logIn(const Fields&);
    void verifyFacebookId(const Fields& fields);
    void bindFacebookId(const Fields&);
    void logOut(const Fields&);
    void requestExit(const Fields&);
    void pay(const Fields& fields);
    void redeliver(const Fields&);
    void showAd(const Fields&);
    void share(const Fields& fields);
    void invite(const Fields& fields);
    void openUrl(const Fields& fields);
    void refuse(const Fields&);
    void notePlayer(const Fields&);

    PlatformOptions m_options;
    std::string m_deviceId;
    Ref<WebPlaceholder> m_webView;
    Payments m_payments;
    bool m_isSignedIn = false;
    /// An old order has been delivered, and the game has not yet been told to ask for its purchases.
    std::atomic<bool> m_owesRefresh = false;
    /// What waits for the payment port, one job after the other. Last, so that it ends before what it uses goes.
    BackgroundJobs m_jobs;
};
