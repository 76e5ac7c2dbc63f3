/*
 * Sets up the server by running each module's install function once in a fixed sequence; since
 * modules add their handlers to shared hooks during these calls, moving a line can change which of
 * them reacts first.
 */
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
    installChat();
    installContacts();
    installMail();
    installAlliances();
    installAllianceGifts();
    installMap();
    installMarches();
    installAttacks();
    installLairs();
    installArmies();
    installRallies();
    installWonder();
    installKingdom();
}

} // namespace standin
