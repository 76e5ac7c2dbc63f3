/*
 * Holds the help index as groups that own their pages, while each page points back to its group.
 * The table fills the groups from its file, and a group sets the back links once its own pages are
 * read. Dropping a group clears those links again.
 */
#pragma once
/// The index of the help browser: named groups of named pages.

#include "data/DefinitionTable.h"

class HelpGroup;

class HelpGroupItem final : public Object {
public:
    static constexpr const char* kLabel = "HelpGroupItem";

    bool init(const XmlElement& xml);

    const std::string& getName() const { return m_name; }
    /// What `Help::init` takes.
    const std::string& getFileName() const { return m_fileName; }
    /// Null once a reload of the table has dropped the group.
    HelpGroup* getHelpGroup() const { return m_group; }
    void setHelpGroup(HelpGroup* group) { m_group = group; }

private:
    std::string m_name;
    std::string m_fileName;
    // A plain pointer, since the group already holds a Ref to the page and a Ref back would form a
    // cycle that keeps both alive.
    HelpGroup* m_group = nullptr;
};

class HelpGroup final : public Object {
public:
    static constexpr const char* kLabel = "HelpGroup";

    ~HelpGroup() override;

    bool init(const XmlElement& xml);

    const std::string& getName() const { return m_name; }
    const std::vector<Ref<HelpGroupItem>>& getHelpGroupItemArray() const { return m_items; }

private:
    std::string m_name;
    std::vector<Ref<HelpGroupItem>> m_items;
};

class HelpGroupCache final : public DefinitionTable<HelpGroupCache> {
public:
    HelpGroupCache() : DefinitionTable("help_groups.xml", HelpGroup::kLabel) {}

    // A group that nothing else holds is destroyed here and detaches its pages.
    void unload() override { m_groups.clear(); }

    const std::vector<Ref<HelpGroup>>& getHelpGroupArray() const { return m_groups; }

private:
    bool read(const XmlElement& root) override { return root.children("help_group", m_groups); }

    std::vector<Ref<HelpGroup>> m_groups;
};
