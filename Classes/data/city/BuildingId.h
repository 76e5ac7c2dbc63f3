#pragma once

/// The buildings of a city, as the definition files and the server number them.
enum class BuildingId : int {
    None = -1,
    Stronghold = 0,
    Mine = 1,
    DefenceCenter = 2,
    Marketplace = 3,
    Farm = 4,
    Prison = 5,
    Casino = 6,
    Academy = 7,
    StorageHouse = 8,
    Barrack = 9,
    Hospital = 10,
    HallOfWar = 11,
    Wonder = 12,
};
