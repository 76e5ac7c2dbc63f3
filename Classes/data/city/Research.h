#pragma once
/// The academy's researches as they are defined, and a player's progress in one.

#include "data/DefinitionTable.h"
#include "data/city/UpgradeLevel.h"

class YkSocketBuffer;

class Research final : public Object {
public:
    static constexpr const char* kLabel = "Research";

    bool init(const XmlElement& xml);

    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }
    const std::string& getName() const { return m_name; }
    const std::string& getImageName() const { return m_imageName; }
    /// From level 1.
    const std::vector<Ref<ResearchLevel>>& getLevelArray() const { return m_levels; }

    /// Whether the signed-in player meets the next level's prerequisites, or has nothing left to research.
    bool isUnlocked() const;
    /// The effect of the same type at the level with that index; null if there is no such level or effect.
    Effect* getPrevEffect(int index, const Effect* effect) const;

private:
    int m_id = -1;
    std::string m_name;
    std::string m_imageName;
    std::vector<Ref<ResearchLevel>> m_levels;
};

class ResearchCache final : public RecordTable<ResearchCache, Research> {
public:
    ResearchCache() : RecordTable("researches.xml", Research::kLabel, "research") {}

    const std::vector<Ref<Research>>& getResearchArray() const { return records(); }
    Research* getResearch(int id) const { return find(id); }
};

/// A player's research. Level 0 is not researched yet.
class ResearchData final : public Object {
public:
    explicit ResearchData(Research* research = nullptr, int level = 1) : m_research(research), m_level(level) {}

    /// Changes nothing if the buffer goes bad.
    void decode(YkSocketBuffer* buffer);

    /// Null for an id that the table does not know.
    Research* getResearch() const { return m_research; }
    int getLevel() const { return m_level; }
    void setLevel(int level) { m_level = level; }
    /// Null at level 0 and beyond the defined levels.
    ResearchLevel* getCurrentResearchLevel() const;
    int getLevelMax() const;

private:
    Ref<Research> m_research;
    int m_level;
};

/// The level of the signed-in player's research; 0 without a record of it, or without a player.
int ownResearchLevel(int researchId);
