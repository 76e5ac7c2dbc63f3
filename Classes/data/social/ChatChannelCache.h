#pragma once
/// The channels that the chat panel offers.

#include "data/DefinitionTable.h"

class ChatChannel final : public Object {
public:
    static constexpr const char* kLabel = "chat_channel";

    bool init(const XmlElement& xml) { return xml.require("id", m_id) && xml.require("text", m_text); }

    int getID() const { return m_id; }
    /// The label as shown; the file has a copy for each language.
    const std::string& getText() const { return m_text; }

private:
    int m_id = -1;
    std::string m_text;
};

class ChatChannelCache final : public DefinitionTable<ChatChannelCache> {
public:
    ChatChannelCache() : DefinitionTable("chat_channels.xml", ChatChannel::kLabel) {}

    void unload() override { m_channels.clear(); }

    const std::vector<Ref<ChatChannel>>& getChannelArray() const { return m_channels; }
    ChatChannel* getById(int id) const;

    /// Whether the chat panel shows the alliance rather than the kingdom, and so where a typed line goes.
    bool getIsLastChatAlliance() const { return m_isLastChatAlliance; }
    void setIsLastChatAlliance(bool isAlliance) { m_isLastChatAlliance = isAlliance; }

private:
    bool read(const XmlElement& root) override { return root.children("chat_channel", m_channels); }

    std::vector<Ref<ChatChannel>> m_channels;
    bool m_isLastChatAlliance = false;
};
