#pragma once
/// The ids to which the rules of the level-floor game give a meaning. "Param" and "chance" are those of the run.

/// The skills that the player's runes bring to a run.
enum class CampaignSkillId : int {
    Unknown = -1,
    FirstStrike = 0,        ///< May strike an enemy as it is revealed.
    CrystalWeakens = 1,     ///< A crystal lowers the enemies' power instead of raising it.
    FreeDispel = 2,         ///< One flag or curse per floor is removed for nothing.
    StopResurrection = 3,   ///< A resurrection may fail.
    ShowCrown = 4,          ///< The way up may be marked.
    FreeScroll = 5,         ///< One scroll per floor costs nothing.
    ExtraStrike = 6,        ///< An exchange may be followed by a strike on another enemy.
    StrikeOnReveal = 7,     ///< Revealing a tile may strike an enemy.
    ManaOnKill = 8,         ///< A kill may give mana.
    MoralePerFloor = 9,     ///< Each floor starts with a gain of morale.
    MoraleMax = 10,         ///< The run starts with more morale.
    StrikeAfterScroll = 11, ///< A scroll may be followed by a strike.
    MoraleOnKill = 12,      ///< A kill may give morale.
    RicherMorale = 13,      ///< Morale pickups give more.
    ManaPerFloor = 14,      ///< Each floor starts with a gain of mana.
    PolymorphOnReveal = 15, ///< An enemy may be polymorphed as it is revealed.
};

/// The enemies' skills. Those named `Curse...` are cast onto the floor and act while they lie there.
enum class EnemySkillId : int {
    Unknown = -1,
    Deviate = 0,            ///< The player's strike may hit another enemy.
    Resurrect = 1,          ///< Rises once with its starting power.
    Ambush = 2,             ///< Strikes when revealed.
    RangedAttack = 3,       ///< Strikes every `param` turns.
    CursePower = 4,         ///< All enemies gain power.
    DimensionSphere = 5,    ///< Takes no damage, and goes when it is in nobody's way.
    CurseDeadlyStrike = 6,  ///< An enemy's strike may take all morale.
    CurseSilence = 7,       ///< Scrolls cannot be used.
    CurseSecondStriker = 8, ///< Another enemy joins each exchange.
    Grow = 9,               ///< Gains power every `chance` turns.
    PlantFlag = 10,         ///< May bring an attack flag when revealed.
    Avenge = 11,            ///< Gains power when another enemy dies.
    SpellImmunity = 12,     ///< Resists every scroll.
    ManaBurn = 13,          ///< Its strike burns all mana.
    CurseWeakness = 14,     ///< The player's strikes do less.
    CounterSpell = 15,      ///< Strikes whenever a scroll is used.
    Conspicuous = 16,       ///< Revealed from the start of the floor.
    Plague = 17,            ///< Poisons the covered tiles around it when it dies.
    Meek = 18,              ///< Does not block its neighbours.
    DoubleStrike = 19,      ///< May strike twice.
    CurseDrain = 20,        ///< Every turn costs morale.
    CurseResist = 21,       ///< The player's strike may do nothing.
    Tough = 22,             ///< Takes less damage until it is badly hurt.
};

enum class ScrollId : int {
    Unknown = -1,
    Banish = 0,
    FireBall = 1,
    Morale = 2,
    IceShackle = 3,
    Polymorph = 4,
    Blaze = 5,
};

/// The enemy that a polymorph turns its target into.
constexpr int kPolymorphedEnemyId = 0;
