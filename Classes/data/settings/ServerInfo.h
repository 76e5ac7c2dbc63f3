#pragma once
/// The game servers that a player can join.

#include "data/DefinitionTable.h"

enum class RecommendType : int { New = 0, Hot = 1 };

class ServerInfo final : public Object {
public:
    static constexpr const char* kLabel = "ServerInfo";

    bool init(const XmlElement& xml);

    int getId() const { return m_id; }
    const std::string& getName() const { return m_name; }
    const std::string& getIp() const { return m_ip; }
    int getPort() const { return m_port; }
    RecommendType getRecommendType() const { return m_recommendType; }
    /// The older servers that were merged into this one.
    const std::vector<Ref<ServerInfo>>& getChildServerInfoArray() const { return m_children; }

    std::string getRecommendText() const;

private:
    int m_id = -1;
    std::string m_name;
    std::string m_ip;
    int m_port = 0;
    RecommendType m_recommendType = RecommendType::Hot;
    std::vector<Ref<ServerInfo>> m_children;
};

class ServerInfoCache final : public RecordTable<ServerInfoCache, ServerInfo> {
public:
    ServerInfoCache() : RecordTable("server_list.xml", ServerInfo::kLabel, "server_info") {}

    void unload() override;

    /// Whether the whole list was read, so that a server which is not in it is really gone.
    bool isComplete() const { return m_isComplete; }
    const std::vector<Ref<ServerInfo>>& getServerInfoArray() const { return records(); }
    /// The server with that id, or else the one into which it was merged, or null.
    ServerInfo* getServerInfo(int id) const;
    /// One of the new servers, or else the first; null if there are none.
    ServerInfo* getRandomRecommendServerInfo() const;

    /// The server that the next login or registration goes to.
    ServerInfo* getPendingServerInfo() const { return m_pending; }
    void setPendingServerInfo(ServerInfo* server) { m_pending = server; }

private:
    bool read(const XmlElement& root) override;

    bool m_isComplete = false;
    Ref<ServerInfo> m_pending;
};
