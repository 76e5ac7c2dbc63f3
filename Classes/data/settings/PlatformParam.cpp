/*
 * Reads the entries for login channels and platforms and picks the one for the running app, using
 * the words and current values that `Profile` supplies.
 */
#include "data/settings/PlatformParam.h"

#include "yk/util/Utils.h"

bool PlatformParam::init(const XmlElement& xml) {
    return xml.require("login_type", m_loginType, Profile::str2LoginType)
           && xml.require("platform", m_platform, Profile::str2Platform) && xml.require("forum_url", m_forumUrl)
           && xml.require("rate_url", m_rateUrl) && xml.require("share_url", m_shareUrl)
           && xml.require("news_url", m_newsUrl) && xml.require("download_url", m_downloadUrl)
           && xml.require("share_image_name", m_shareImageName) && xml.require("share_image_url", m_shareImageUrl)
           && xml.require("pay_url", m_payUrl) && xml.require("new_feature", m_newFeature)
           && xml.require("contact_ways", m_contactWays) && xml.require("is_ad_available", m_isAdAvailable)
           && xml.require("version_code", m_versionCode);
}

PlatformParam* PlatformParamCache::getCurrentPlatformParam() const {
    const Profile* profile = Profile::getInstance();
    // The match is exact. An entry for the platform "all" holds -1 while `getPlatform` gives 1, so
    // it is returned only by the fallback, when it stands first.
    for (PlatformParam* param : m_params)
        if (param->getLoginType() == profile->getLoginType() && param->getPlatform() == profile->getPlatform())
            return param;
    return Utils::elementOrZero(m_params, 0);
}
