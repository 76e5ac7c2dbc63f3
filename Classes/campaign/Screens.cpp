#include "shell/Screens.h"

#include "shell/NotYetBuilt.h"

namespace screens {

ValdruneMainLayer* createCampaignMap(Campaign* /*campaign*/) {
    return notYetBuilt();
}

ValdrunePopupLayer* createCampaignDetail(CampaignData* /*campaign*/) {
    return notYetBuilt();
}

ValdruneMainLayer* createLevelCombat() {
    return notYetBuilt();
}

ValdrunePopupLayer* createLevelWin(RunMode /*mode*/, int64_t /*expGain*/) {
    return notYetBuilt();
}

ValdrunePopupLayer* createLevelUp(int /*oldLevel*/, int /*newLevel*/, int /*oldSkillPoints*/, int /*newSkillPoints*/) {
    return notYetBuilt();
}

} // namespace screens
