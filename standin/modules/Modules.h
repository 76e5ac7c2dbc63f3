#pragma once
/// The server's modules. Each registers its requests, control commands, alarms and hooks.

#include <string>

namespace standin {

void installSteering();
void installPushes();
void installUpdates();
void installAccounts();
void installBinding();
void installPayments();
void installProfile();
void installShop();
void installBuildings();
void installOrders();
void installWorkers();
void installBarrack();
void installCasino();
void installPrison();
void installGear();
void installGems();
void installCampaign();
void installQuests();
void installEvents();
void installChat();
void installContacts();
void installMail();
void installAlliances();
void installAllianceGifts();
void installMap();
void installMarches();
void installAttacks();
void installLairs();
void installArmies();
void installRallies();
void installWonder();
void installKingdom();

/// All of the above. Hooks are called in this order.
void installModules();

/// Lists every file below the folder on the update server.
void offerUpdates(const std::string& folder);

} // namespace standin
