#include "standin/modules/Modules.h"

namespace standin {

void installModules() {
    installSteering();
    installPushes();
    installUpdates();
    installAccounts();
    installBinding();
    installPayments();
    installProfile();
    installShop();
    installBuildings();
    installOrders();
    installWorkers();
    installBarrack();
    installCasino();
    installPrison();
    installGear();
    installGems();
    installCampaign();
    installQuests();
    installEvents();
}

} // namespace standin
