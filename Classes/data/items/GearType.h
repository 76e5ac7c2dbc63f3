#pragma once

/// The hero's six gear slots.
enum class GearType : int {
    Unknown = -1,
    Weapon = 0,
    Armor = 1,
    Helmet = 2,
    Boot = 3,
    Necklace = 4,
    Ring = 5,
    All = 6, ///< Only as a filter.
};
