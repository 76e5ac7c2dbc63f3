/*
 * Creates the screens of the world map for callers that know only shell/Screens.h. The popups and
 * the main layer are handed out as pointers to their base classes, so those callers need not
 * include the concrete ones.
 */
#include "shell/Screens.h"

#include "worldmap/ArmyListPopupLayer.h"
#include "worldmap/ArmySlotPopupLayer.h"
#include "worldmap/AttackPreparePopupLayer.h"
#include "worldmap/WonderPopupLayer.h"
#include "worldmap/WorldMapMainLayer.h"

namespace screens {

ValdruneMainLayer* createWorldMap(WorldMap* window) {
    return WorldMapMainLayer::create(window);
}

// Null while no world map scene is current, so callers have to check the result.
WorldMap* currentWorldMap() {
    const WorldMapMainLayer* scene = WorldMapMainLayer::current();
    return scene ? scene->getWorldMap() : nullptr;
}

ValdrunePopupLayer* createWonder(Wonder* wonder) {
    return WonderPopupLayer::create(wonder);
}

ValdrunePopupLayer* createAttackPrepare(AttackPurpose purpose, Object* attachment, int extra) {
    return AttackPreparePopupLayer::create(purpose, attachment, extra);
}

ValdrunePopupLayer* createArmyList(bool isFromCity) {
    return ArmyListPopupLayer::create(isFromCity);
}

ValdrunePopupLayer* createArmySlots(TroopArmy* rally, int armyAmount, int armyCapacity,
                                    const std::vector<Ref<TroopArmySlot>>& slots) {
    return ArmySlotPopupLayer::create(rally, armyAmount, armyCapacity, slots);
}

} // namespace screens
