/*
 * Reads one level of a building or research from XML and decides whether the signed-in player may
 * go for it. Prerequisites are sorted into groups while they are read: one member satisfies its
 * group, and callers such as Research::isUnlocked ask that all groups hold. The checks compare the
 * player's own levels, while the texts look up names in the building and research tables.
 */
#include "data/city/UpgradeLevel.h"

#include "data/Vocabulary.h"
#include "data/city/Building.h"
#include "data/city/Research.h"
#include "data/player/Cost.h"
#include "data/player/Effect.h"
#include "data/text/Phrases.h"
#include "yk/util/Utils.h"

#include <algorithm>

namespace {

constexpr Named<PrerequisiteType> kPrerequisiteTypes[] = {
    {"build_level", PrerequisiteType::BuildingLevel},
    {"research_level", PrerequisiteType::ResearchLevel},
};

// Turns the type attribute into an enum value by way of the table above; a new type needs a row
// there and a case in both switches below.
PrerequisiteType prerequisiteTypeNamed(std::string_view name) {
    return kindNamed(kPrerequisiteTypes, name, "wrong building prerequisite type: %s");
}

/// `subject` is a building or a research.
std::string requirementText(const auto* subject, int level) {
    return subject ? nameWithLevel(subject->getName(), level) : "";
}

} // namespace

bool BuildingPrerequisite::init(const XmlElement& xml) {
    return xml.require("type", m_type, prerequisiteTypeNamed) && xml.require("param", m_param)
           && xml.require("sub_param", m_subParam) && xml.require("group", m_group);
}

bool BuildingPrerequisite::isQualified() const {
    switch (m_type) {
    case PrerequisiteType::BuildingLevel: return ownBuildingLevel(BuildingId{m_param}) >= m_subParam;
    // Without a player or a record the own level is 0, so only a required level of 0 or less is
    // met.
    case PrerequisiteType::ResearchLevel: return ownResearchLevel(m_param) >= m_subParam;
    // An unknown type is never met, so a group made up of such members alone stays locked.
    default: return false;
    }
}

std::string BuildingPrerequisite::getText() const {
    switch (m_type) {
    case PrerequisiteType::BuildingLevel:
        return requirementText(BuildingCache::getInstance()->getBuilding(BuildingId{m_param}), m_subParam);
    case PrerequisiteType::ResearchLevel:
        return requirementText(ResearchCache::getInstance()->getResearch(m_param), m_subParam);
    default: return {};
    }
}

bool BuildingPrerequisiteGroup::isQualified() const {
    // The empty case is tested first because any_of is false for no members, which would lock a
    // group that asks nothing.
    return m_members.empty() || std::ranges::any_of(m_members, &BuildingPrerequisite::isQualified);
}

std::string BuildingPrerequisiteGroup::getText() const {
    std::string text;
    for (const BuildingPrerequisite* member : m_members) {
        if (member != m_members.front()) text += '/';
        text += member->getText();
    }
    return text;
}

bool UpgradeLevel::init(const XmlElement& xml) {
    return xml.require("level", m_level) && xml.require("duration", m_duration)
           && xml.forEachChild("prerequisite", [this](const XmlElement& child) { return readPrerequisite(child); })
           && xml.children("cost", m_costs, Cost::createFromXml) && xml.children("effect", m_effects);
}

bool UpgradeLevel::readPrerequisite(const XmlElement& xml) {
    const auto prerequisite = xml.toRecord<BuildingPrerequisite>();
    if (!prerequisite) return failedToInit(BuildingLevel::kLabel);
    // Rows with groups 1, 2, 1 give two groups, the first with two alternatives, so members of a
    // group need not be adjacent in the XML.
    BuildingPrerequisiteGroup* group = Utils::getById(m_groups, prerequisite->getGroup());
    if (!group) group = m_groups.emplace_back(makeRef<BuildingPrerequisiteGroup>(prerequisite->getGroup()));
    group->add(prerequisite);
    return true;
}

Effect* UpgradeLevel::getEffectLike(const Effect* other) const {
    if (!other) return nullptr;
    return Utils::findFirst(m_effects, [&](const Effect* effect) { return effect->getType() == other->getType(); });
}
