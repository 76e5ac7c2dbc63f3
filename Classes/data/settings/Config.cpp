/*
 * Reads the update server's address and the list of languages on offer. Each read stops at the
 * first missing value, and `unload` restores the empty state.
 */
#include "data/settings/Config.h"

bool LanguageSupport::init(const XmlElement& xml) {
    return xml.require("id", m_id) && xml.require("text", m_text);
}

void Config::unload() {
    m_updateServerIp.clear();
    m_updateServerPort = 0;
    m_languages.clear();
}

bool Config::read(const XmlElement& root) {
    return root.require("update_server_ip", m_updateServerIp) && root.require("update_server_port", m_updateServerPort)
           && (root.children("language_support", m_languages) || failedToInit("LanguageSupport"));
}
