#pragma once

/// The items that the program itself knows. Plain integers, because they stand wherever a status code may.
namespace ItemId {

enum : int {
    CasinoChip = 100,
    CheatingPoker = 200,
    GoldHammer = 500,
    BookOfWar = 600,
    Dagger = 700,
    Shackle = 800,
    RandomTeleport = 1000,
    Teleport = 1050,
    WarHorn = 3000, ///< Unlocks a slot of a rally.
    CampaignLevelReset = 3700,
    AutoRunTicket = 3800,
    BookOfLeadership = 3900,
};

} // namespace ItemId
