#pragma once

#include <string>
#include <string_view>

class ShopItem;

/// Commands to the Java side, beside those of `GameShell`. Main thread only.
namespace to_java {

/// A name or a free text as one field of a command. Commands have no escaping, so ";" becomes its full-width twin.
std::string field(std::string_view text);

/// These two go on to the game server once the platform has answered.
void loginWithQQ();
void loginWithWeixin();
void logout();
/// Opens the platform's user centre.
void platform();
void requestExit();

/// Asks for the real-money payment of a shop item.
void pay(const ShopItem& item);
/// Both have the Java side deliver purchases that were paid for and never credited.
void consume();
void restorePurchase();

} // namespace to_java

/// What the Java side calls, from any thread. Those of the first group act at once. The others are queued with their
/// arguments and handled on the main thread, in the order of calling.
namespace from_java {

void setDeviceInfo(std::string deviceUserId);
void setInviteeInfo(std::string serverId, std::string userId);
void abortSocket();
void enableAutoAbort();
void disableAutoAbort();

void loginSuccess(const std::string& outerId, const std::string& accessToken);
void exit();
void shareSuccess();
void showConnectingLayer();
void hideConnectingLayer();
void returnToStartLayer();
void clickAd();
void verifyFacebookSuccess(const std::string& facebookId);
void bindFacebookId(const std::string& facebookId);
void showToast(const std::string& textKey);
void doRefreshPurchase(const std::string& outerId, const std::string& accessToken, const std::string& payToken,
                       const std::string& pf, const std::string& pfKey);
void unzipSuccess();

} // namespace from_java
