#pragma once

#include "data/DefinitionTable.h"
#include "data/settings/Profile.h"

/// The links and switches of one login channel on one platform. An empty link means that there is no such page.
class PlatformParam final : public Object {
public:
    static constexpr const char* kLabel = "PlatformParam";

    bool init(const XmlElement& xml);

    int getLoginType() const { return m_loginType; }
    Platform getPlatform() const { return m_platform; }
    const std::string& getForumUrl() const { return m_forumUrl; }
    const std::string& getRateUrl() const { return m_rateUrl; }
    const std::string& getShareUrl() const { return m_shareUrl; }
    const std::string& getNewsUrl() const { return m_newsUrl; }
    const std::string& getDownloadUrl() const { return m_downloadUrl; }
    const std::string& getShareImageName() const { return m_shareImageName; }
    const std::string& getShareImageUrl() const { return m_shareImageUrl; }
    const std::string& getPayUrl() const { return m_payUrl; }
    const std::string& getNewFeature() const { return m_newFeature; }
    const std::string& getContactWays() const { return m_contactWays; }
    bool getIsAdAvailable() const { return m_isAdAvailable; }
    /// The oldest version of the app that may log in.
    int getVersionCode() const { return m_versionCode; }

private:
    int m_loginType = LoginType::Any;
    Platform m_platform = Platform::Any;
    std::string m_forumUrl;
    std::string m_rateUrl;
    std::string m_shareUrl;
    std::string m_newsUrl;
    std::string m_downloadUrl;
    std::string m_shareImageName;
    std::string m_shareImageUrl;
    std::string m_payUrl;
    std::string m_newFeature;
    std::string m_contactWays;
    bool m_isAdAvailable = false;
    int m_versionCode = 0;
};

class PlatformParamCache final : public DefinitionTable<PlatformParamCache> {
public:
    PlatformParamCache() : DefinitionTable("platform_params.xml", PlatformParam::kLabel) {}

    void unload() override { m_params.clear(); }

    const std::vector<Ref<PlatformParam>>& getPlatformParamArray() const { return m_params; }
    /// The entry that names this login channel and platform, or else the first; null if there are none.
    PlatformParam* getCurrentPlatformParam() const;

private:
    bool read(const XmlElement& root) override { return root.children("platform_param", m_params); }

    std::vector<Ref<PlatformParam>> m_params;
};
