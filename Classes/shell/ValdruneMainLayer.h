#pragma once

#include "yk/ui/YkMainLayer.h"

#include "shell/RetryBackoff.h"
#include "shell/ValdruneMessageLayer.h"

class ProtocolLogin;

/// The base of the game's scenes. It ticks every second, reconnects after a lost connection, and handles the replies,
/// pushes and questions that mean the same everywhere.
class ValdruneMainLayer : public YkMainLayer {
public:
    // Tags of `onMessageLayerResult`.
    static constexpr int kTagNotEnough = -100;
    static constexpr int kTagLoggedInElsewhere = -101;
    /// Posted when an advertisement has been watched, for the screen that offered it.
    static constexpr int kTagAdWatched = -102;
    static constexpr int kTagQuit = -105;
    /// The account cannot be signed in again from here: "ok" leads to the start scene.
    static constexpr int kTagSignInAgain = -106;
    /// The server cannot be reached: "ok" tries again at once, and the game does by itself when the wait is over.
    static constexpr int kTagRetry = -107;
    /// Posted when the expansion file is unpacked, for the loading popup.
    static constexpr int kTagUnzipped = 250004;

    /// Null if there is no current main layer, or it is not one of the game's.
    static ValdruneMainLayer* current();

    /// Offers to buy what is missing, or says that it is if no shop sells it. Takes a status code or an item id.
    static void showNotEnoughPrompt(int code);
    /// Leaves for the start scene in the next frame.
    static void returnToStartupLayer();
    static void exitApp();
    /// Ends the app so that a new start takes up a changed setting. The host may start it again at once.
    static void exitAppToRestart();
    static bool isRestartWanted() { return s_isRestartWanted; }
    /// 0 or less withdraws the announcement.
    static void setShutdownTimeRemain(int64_t millis);

    bool init() override;
    void onEnterFinished() override;
    void onBackKey() override;

    bool onReceiveNetResponse(YkProtocol* reply) override;
    bool onReceiveNetNotify(YkProtocol* push) override;
    bool onNetStatusChanged(YkNetStatus status, YkProtocol* protocol) override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;

    /// A popup has finished its entrance.
    virtual void popupLayerEnterEnd() {}
    /// The last open popup begins to leave.
    virtual void popupLayerExitBegin() {}
    /// It has left. Opens the tip that is due on this scene.
    virtual void popupLayerExitEnd();

    // What the Java side's callbacks come to, on the main thread.
    void doExit();
    void doShowConnectingLayer();
    void doHideConnectingLayer();
    void doReturnToStartLayer();
    void doLoginSuccess();
    void doShareSuccess();
    void doClickAd();
    void doVerifyFacebookSuccess();
    void doBindFacebookId();
    void doShowToast();
    void doRefreshPurchase();
    void doUnzipSuccess();

    bool getDisableConcurrentLoginNotify() const { return m_disableConcurrentLoginNotify; }
    bool getDisableAutoReconnect() const { return m_disableAutoReconnect; }
    bool getDisableSendCriticalProtocol() const { return m_disableSendCriticalProtocol; }

protected:
    /// A strip of the window beside the scene's area, at a rectangle in fractions of the window. It hides what reaches
    /// out of the area, and lies below the popups, so that their backdrops darken it too.
    void addScreenBorder(const std::string& image, const Rect& bounds);

    // For a scene's constructor.
    void setDisableConcurrentLoginNotify(bool disable) { m_disableConcurrentLoginNotify = disable; }
    void setDisableAutoReconnect(bool disable) { m_disableAutoReconnect = disable; }
    void setDisableSendCriticalProtocol(bool disable) { m_disableSendCriticalProtocol = disable; }

private:
    static inline bool s_isRestartWanted = false;
    void addLetterbox();
    void tick();
    /// After a lost line: at once if it had served, else after a wait that grows with each failure in a row.
    void reconnect();
    void retryLater();
    void retryNow();
    /// A scene that comes in while a try waits takes the wait over, since the timer and the box went with the last.
    void takeUpRetry();
    void showRetryBox();
    /// No try is due any more: a sign-in has been accepted, or refused for a reason that will not pass by itself.
    void endRetries();
    void onDamagedMessage(YkProtocol* message) override;
    /// Whether the line is given up for a message that could not be read, so that a new sign-in brings the record.
    bool signsInAgainAfter(const YkProtocol& damaged) const;
    /// Brings every open popup up to the record of a new sign-in, and closes those whose action it shows done.
    void renewPopups();
    void resendCriticalRequest(YkProtocol* reply);
    bool isOwnSignIn(YkProtocol* reply) const;
    /// True if the reply goes no further.
    bool handleLoginReply(ProtocolLogin* login);
    bool handleLeftOverReply(YkProtocol* reply);
    void showShutdownToast();

    bool m_disableConcurrentLoginNotify = false;
    bool m_disableAutoReconnect = false;
    bool m_disableSendCriticalProtocol = false;

    /// Shared by the scenes, as the server is.
    static inline RetryBackoff s_backoff;
    /// When the next try is due, by the client clock; 0 while none waits. Shared by the scenes, as the wait is.
    static inline int64_t s_retryAt = 0;
    /// Says that the server cannot be reached, and when the next try comes.
    Ref<ValdruneMessageLayer> m_retryBox;
};

/// The base of the game's layers that are neither scene nor popup.
class ValdruneLayer : public YkLayer {};
