#pragma once
/// The settings of this device, which survive a restart, and what the Java side hands over while the app runs.

#include "yk/YkCanLoad.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class Language : int { NotChosen = -1, SimplifiedChinese = 0, TraditionalChinese = 1, English = 2, Thai = 10 };

/// Login channels. The Java side may name any number, so they stay plain integers; those that the client treats
/// specially have names.
namespace LoginType {
enum : int {
    Any = -1,
    Own = 0,
    OuterIdFromServer = 2,  ///< The login reply carries the account's outer id.
    QQOrWeixin = 12,        ///< The player chooses between the two.
    ReportsServerOnly = 15, ///< The platform is told the server in place of the player id.
    Overseas = 24,          ///< Pays in US dollars, like the next.
    OverseasAlternate = 25,
    OwnAlternate = 27,
};
} // namespace LoginType

enum class Platform : int { Any = -1, Win32 = 0, Android = 1, Ios = 2 };

/// Main thread only, except for the device and invitee ids, which any thread may set or read.
class Profile final : public YkCanLoad {
public:
    static Profile* getInstance();

    /// Reads the saved settings and asks the Java side for the login type. Always true.
    bool load() override;
    /// Forgets the ids and tokens; the settings stay.
    void unload() override;
    /// Writes the settings at once.
    void save() const;

    // "all" is `Any`; so is an unknown text, after a log line.
    static int str2LoginType(std::string_view text);
    static Platform str2Platform(std::string_view text);

    Platform getPlatform() const { return Platform::Android; }
    int getVersionCode() const;
    int getLoginType() const { return m_loginType; }
    void setLoginType(int type) { m_loginType = type; }
    /// Whether players sign in with the game's own accounts rather than a platform's.
    bool isUseQuorlexAccount() const { return m_loginType == LoginType::Own || m_loginType == LoginType::OwnAlternate; }
    bool isPricedInDollars() const {
        return m_loginType == LoginType::Overseas || m_loginType == LoginType::OverseasAlternate;
    }

    // ---- Written by `save` ----

    Language getLanguage() const { return m_language; }
    void setLanguage(Language language) { m_language = language; }
    bool getSoundMute() const { return m_soundMute; }
    void setSoundMute(bool mute) { m_soundMute = mute; }
    bool getMusicMute() const { return m_musicMute; }
    void setMusicMute(bool mute) { m_musicMute = mute; }
    /// The version of the expansion file last unpacked.
    int getUnzipCodeVersion() const { return m_unzipCodeVersion; }
    void setUnzipCodeVersion(int version) { m_unzipCodeVersion = version; }
    int64_t getNextNewsShowTime() const { return m_nextNewsShowTime; }
    void setNextNewsShowTime(int64_t time) { m_nextNewsShowTime = time; }

    // ---- Kept in memory only ----

    int64_t getLastNewsShowTime() const { return m_lastNewsShowTime; }
    void setLastNewsShowTime(int64_t time) { m_lastNewsShowTime = time; }

    std::string getDeviceUserId() const { return m_deviceUserId.get(); }
    void setDeviceUserId(std::string id) { m_deviceUserId.set(std::move(id)); }
    std::string getInviteeServerId() const { return m_inviteeServerId.get(); }
    void setInviteeServerId(std::string id) { m_inviteeServerId.set(std::move(id)); }
    std::string getInviteeUserId() const { return m_inviteeUserId.get(); }
    void setInviteeUserId(std::string id) { m_inviteeUserId.set(std::move(id)); }

    const std::string& getOuterId() const { return m_outer.id; }
    void setOuterId(std::string id) { m_outer.id = std::move(id); }
    const std::string& getOuterAccessToken() const { return m_outer.accessToken; }
    void setOuterAccessToken(std::string token) { m_outer.accessToken = std::move(token); }
    const std::string& getOuterRefreshToken() const { return m_outer.refreshToken; }
    void setOuterRefreshToken(std::string token) { m_outer.refreshToken = std::move(token); }
    int64_t getOuterAccessTokenExpireTime() const { return m_outer.accessTokenExpireTime; }
    void setOuterAccessTokenExpireTime(int64_t time) { m_outer.accessTokenExpireTime = time; }
    const std::string& getPayTokenQQ() const { return m_outer.payTokenQQ; }
    void setPayTokenQQ(std::string token) { m_outer.payTokenQQ = std::move(token); }
    const std::string& getPfQQ() const { return m_outer.pfQQ; }
    void setPfQQ(std::string pf) { m_outer.pfQQ = std::move(pf); }
    const std::string& getPfKey() const { return m_outer.pfKey; }
    void setPfKey(std::string key) { m_outer.pfKey = std::move(key); }
    const std::string& getFacebookId() const { return m_outer.facebookId; }
    void setFacebookId(std::string id) { m_outer.facebookId = std::move(id); }
    /// Always empty: no login channel of this app keeps purchase receipts on the device.
    const std::vector<std::string>& getIAPReceiptArray() const { return m_outer.receipts; }

private:
    class SharedText {
    public:
        std::string get() const;
        void set(std::string text);

    private:
        mutable std::mutex m_mutex;
        std::string m_text;
    };

    /// The player's identity with an outside platform.
    struct OuterAccount {
        std::string id;
        std::string accessToken;
        std::string refreshToken;
        int64_t accessTokenExpireTime = 0;
        std::string payTokenQQ;
        std::string pfQQ;
        std::string pfKey;
        std::string facebookId;
        std::vector<std::string> receipts;
    };

    int m_loginType = LoginType::Own;
    Language m_language = Language::NotChosen;
    bool m_soundMute = false;
    bool m_musicMute = false;
    int m_unzipCodeVersion = -1;
    int64_t m_nextNewsShowTime = 0;
    int64_t m_lastNewsShowTime = 0;
    SharedText m_deviceUserId;
    SharedText m_inviteeServerId;
    SharedText m_inviteeUserId;
    OuterAccount m_outer;
};
