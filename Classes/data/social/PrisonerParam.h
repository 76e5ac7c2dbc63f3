#pragma once
/// The rules for captured heroes, and the prestige levels that a player climbs by executing them.

#include "data/DefinitionTable.h"
#include "data/player/Effect.h"

class PrisonerPrestigeLevel final : public Object {
public:
    static constexpr const char* kLabel = "PrisonerPrestigeLevel";

    bool init(const XmlElement& xml);

    const std::string& getName() const { return m_name; }
    const std::string& getImageName() const { return m_imageName; }
    int getLevel() const { return m_level; }
    /// The total prestige that reaches this level. The file gives the step from the level before.
    int64_t getPrestigeRequirement() const { return m_prestigeRequirement; }
    void setPrestigeRequirement(int64_t prestige) { m_prestigeRequirement = prestige; }
    const std::vector<Ref<Effect>>& getEffectArray() const { return m_effects; }

private:
    std::string m_name;
    std::string m_imageName;
    int m_level = 0;
    int64_t m_prestigeRequirement = 0;
    std::vector<Ref<Effect>> m_effects;
};

class PrisonerParam final : public DefinitionTable<PrisonerParam> {
public:
    PrisonerParam() : DefinitionTable("prisoner_param.xml", "PrisonerParam") {}

    void unload() override { m_levels.clear(); }

    int64_t getExecuteTimeBase() const { return m_executeTimeBase; }
    /// How long the signed-in player must hold a hero before executing it.
    int64_t getFinalExecuteTime() const;
    int64_t getEscapeTime() const { return m_escapeTime; }
    int getCaptureLevelBase() const { return m_captureLevelBase; }
    int getCaptureLevelRange() const { return m_captureLevelRange; }
    /// The march size lost while the own hero is a captive, per mille.
    int getCapturedTroopSizeRatioPenalty() const { return m_capturedTroopSizeRatioPenalty; }
    int getCescueCostDenominator() const { return m_rescueCostDenominator; }

    /// Numbered from 1 in file order.
    const std::vector<Ref<PrisonerPrestigeLevel>>& getLevelArray() const { return m_levels; }
    /// Null below the first level.
    PrisonerPrestigeLevel* getCurrentLevel(int64_t prestige) const;
    /// Null at the top, and without a current level.
    PrisonerPrestigeLevel* getNextLevel(int64_t prestige) const;

private:
    bool read(const XmlElement& root) override;
    bool readLevels(const XmlElement& root);

    int64_t m_executeTimeBase = 0;
    int64_t m_escapeTime = 0;
    int m_captureLevelBase = 0;
    int m_captureLevelRange = 0;
    int m_capturedTroopSizeRatioPenalty = 0;
    int m_rescueCostDenominator = 0;
    std::vector<Ref<PrisonerPrestigeLevel>> m_levels;
};
