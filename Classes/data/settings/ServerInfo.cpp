/*
 * Reads the server list and finds servers by id, including those that have been merged into
 * another. It also remembers whether the list was read in full, because a missing id proves
 * nothing after a failed read.
 */
#include "data/settings/ServerInfo.h"

#include "data/text/StringResCache.h"
#include "yk/util/Utils.h"

namespace {

RecommendType recommendTypeNamed(std::string_view name) {
    // Any word but "new" counts as hot.
    return name == "new" ? RecommendType::New : RecommendType::Hot;
}

/// Only its id is ever asked for, so an incomplete one is logged but kept.
Ref<ServerInfo> readMergedServer(const XmlElement& xml) {
    Ref<ServerInfo> server = makeRef<ServerInfo>();
    // `init` reads the id first, so a merged server that lacks a later value can still be found by
    // its id.
    if (!server->init(xml)) failedToInit(ServerInfo::kLabel);
    return server;
}

} // namespace

bool ServerInfo::init(const XmlElement& xml) {
    return xml.require("id", m_id) && xml.require("name", m_name) && xml.require("ip", m_ip)
           && xml.require("port", m_port) && xml.require("recommend_type", m_recommendType, recommendTypeNamed)
           && xml.children("server_info", m_children, readMergedServer);
}

std::string ServerInfo::getRecommendText() const {
    return tr(m_recommendType == RecommendType::New ? "recommend" : "hot");
}

void ServerInfoCache::unload() {
    RecordTable::unload();
    m_isComplete = false;
}

bool ServerInfoCache::read(const XmlElement& root) {
    m_isComplete = RecordTable::read(root);
    return m_isComplete;
}

ServerInfo* ServerInfoCache::getServerInfo(int id) const {
    if (ServerInfo* server = find(id)) return server;
    // If server 7 was merged into server 3, `find(7)` gives null and this search returns server 3.
    // It looks one level deep: children of children are not searched.
    return Utils::findFirst(records(), [&](const ServerInfo* server) {
        return Utils::getById(server->getChildServerInfoArray(), id) != nullptr;
    });
}

ServerInfo* ServerInfoCache::getRandomRecommendServerInfo() const {
    std::vector<ServerInfo*> recommended;
    for (ServerInfo* server : records())
        if (server->getRecommendType() == RecommendType::New) recommended.push_back(server);
    if (recommended.empty()) return Utils::elementOrZero(records(), 0);
    return Utils::randomElement(recommended);
}
