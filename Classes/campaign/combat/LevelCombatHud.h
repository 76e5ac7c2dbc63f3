#pragma once

#include "data/campaign/LevelCombatData.h"
#include "yk/ui/YkNode.h"

#include <array>

class AmountSprite;
class HeroFaceSprite;
class YkLabelAtlas;
class YkProgressTimer;

enum class Shard { Morale, Mana };

/// The figures beside the board, and everything that flies between the board and the hero's portrait.
///
/// Places are in world space. What takes a delay starts after it, and answers how long it then takes.
class LevelCombatHud final : public YkNode {
public:
    /// Of the column that it fills, in fractions of the screen.
    static constexpr float kCentreX = 0.899f;

    explicit LevelCombatHud(LevelCombatData* run) : m_run(run) {}

    bool init() override;
    void updateByData() override;

    /// True from the moment that morale is gone, however long the last blow takes to be shown.
    bool isDefeated() const { return m_hasShownDefeat || m_run->getMorale() <= 0; }

    void refreshFloorInfo();
    void refreshScore();
    /// Shows that number, and the defeat popup if the run's morale is gone.
    void refreshMorale(int64_t morale);
    void refreshMana();

    /// `damage` is negative.
    float showAttackPlayer(int64_t damage, TroopType type, Point from, float delay);
    float showAttackEnemy(Point to, float delay);
    float showAttackDeviate(Point from, Point to, float delay);
    float showManaBurn(float delay);
    float moveShard(Shard shard, Point from, float delay);
    void showDamge(int64_t damage);
    /// The reward jumps from that box to the hero.
    void addReward(Reward* reward, const Rect& from);

private:
    struct Star {
        Node* group = nullptr;
        YkProgressTimer* light = nullptr;
    };

    void addFloorCounter();
    void addStars();
    void addHero();
    void addMoraleAndMana();
    void heroFaceTouchCallback();
    std::string getFloorText() const;

    /// Shows the morale as it is now, when a blow or a shard lands.
    Action* bookMoraleRefresh();
    float throwWeapon(Point from, Point to, const char* sound, float delay);
    float flightTime(Point from, Point to, float secondsPerScreen) const;

    Ref<LevelCombatData> m_run;
    YkLabelAtlas* m_floor = nullptr;
    std::array<Star, Level::kStarsMax> m_stars;
    HeroFaceSprite* m_hero = nullptr;
    AmountSprite* m_morale = nullptr;
    YkLabelAtlas* m_mana = nullptr;
    int m_moraleRefreshesPending = 0;
    bool m_hasShownDefeat = false;
};
