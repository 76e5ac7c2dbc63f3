#include "shell/Screens.h"

#include "shell/NotYetBuilt.h"

namespace screens {

ValdruneMainLayer* createWorldMap(WorldMap* /*window*/) {
    return notYetBuilt();
}

WorldMap* currentWorldMap() {
    return nullptr;
}

ValdrunePopupLayer* createWonder(Wonder* /*wonder*/) {
    return notYetBuilt();
}

ValdrunePopupLayer* createAttackPrepare(AttackPurpose /*purpose*/, Object* /*attachment*/, int /*extra*/) {
    return notYetBuilt();
}

ValdrunePopupLayer* createArmyList(bool /*isFromCity*/) {
    return notYetBuilt();
}

ValdrunePopupLayer* createArmySlots(TroopArmy* /*rally*/, int /*armyAmount*/, int /*armyCapacity*/,
                                    const std::vector<Ref<TroopArmySlot>>& /*slots*/) {
    return notYetBuilt();
}

} // namespace screens
