/// Offers one document to every definition table, and then asks the tables for what they work out from it.

#include "data/GameData.h"
#include "data/StartupTables.h"
#include "data/city/Building.h"
#include "data/city/Research.h"
#include "data/hero/HeroSkill.h"
#include "data/items/GearData.h"
#include "data/items/Item.h"
#include "data/progress/EventData.h"
#include "data/progress/FeatureUnlock.h"
#include "data/progress/Quest.h"
#include "engine/core/Log.h"
#include "support/Wire.h"

namespace {

// The results are dropped, here and in the functions below. The calls are made for the lookups and
// text building behind them, which must cope with whatever the document put into the tables.
void useCityTables() {
    for (Building* building : BuildingCache::getInstance()->getBuildingArray()) {
        BuildingData(building).getFirstLevelBuildingPrerequisiteText();
        for (const BuildingLevel* level : building->getLevelArray())
            for (const BuildingPrerequisiteGroup* group : level->getPrerequisiteGroupArray()) group->getText();
    }
    for (const Research* research : ResearchCache::getInstance()->getResearchArray()) research->isUnlocked();
}

void useItemTables() {
    for (const Item* item : ItemCache::getInstance()->getItemArray()) item->getFullDescription();
    for (const Gear* gear : GearCache::getInstance()->getGearArray()) {
        // Builds a gear record in wire form and decodes it like a received one. It holds one
        // number for each gem slot, so its length follows getGemMax().
        Wire record;
        record.i32(1);
        for (int slot = 0; slot < GearCache::getInstance()->getGemMax(); ++slot) record.i32(slot);
        GearData piece;
        piece.decode(record.i32({gear->getId(), 3, 0, 0, 1}).buffer());
        piece.getFullEffectText();
        piece.getEvolveGearEssenceCost();
    }
    for (const HeroSkill* skill : HeroSkillCache::getInstance()->getSkillArray()) {
        // Asks for the highest level the skill claims to have, the edge of its parameters.
        skill->getParam(skill->getLevelMax());
        skill->getUnlockSkillName();
    }
}

void useProgressTables() {
    FeatureUnlockCache::getInstance()->getLockedText(Feature::Lair);
    for (const GlobalEvent* global : EventCache::getInstance()->getGlobalEventArray())
        EventData(global->getEvent()).getProgressText();
    for (const QuestGroup* group : QuestGroupCache::getInstance()->getQuestGroupArray())
        for (const Quest* quest : group->getQuestArray()) quest->getDescription();
    GameData::timeElapsed2Str(0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setLogSink([](const std::string&) {});
    const std::string xml(reinterpret_cast<const char*>(data), size);
    // Input that doesn't parse as XML ends here, before any table is touched.
    if (!XmlElement::parse(xml, [](const XmlElement&) { return true; })) return 0;

    // Each table gets the same document, and all are loaded before the first is used, because text
    // derived from one may look things up in another.
    for (DefinitionFile* table : startupTables()) table->loadText(xml);
    useCityTables();
    useItemTables();
    useProgressTables();
    return 0;
}
