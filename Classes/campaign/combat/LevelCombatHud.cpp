/*
 * Shows the floor, stars, hero, morale and mana beside the board, and animates the blows, shards
 * and rewards that fly to and from the hero. The figures come from the run's data, which can be
 * ahead of what is on show while something is still in the air. Morale is therefore refreshed by
 * actions booked at launch and run on landing, and `refreshMorale` also opens the defeat popup.
 * World positions are converted to this node's space before a flight starts, and the times
 * answered leave out the delay passed in.
 */
#include "campaign/combat/LevelCombatHud.h"

#include "campaign/board/Animation.h"
#include "campaign/combat/DetailPopups.h"
#include "campaign/combat/ResultPopups.h"
#include "data/player/Player.h"
#include "engine/core/Text.h"
#include "shell/Requests.h"
#include "shell/widgets/AmountSprite.h"
#include "shell/widgets/HeroFaceSprite.h"
#include "shell/widgets/RewardSprite.h"
#include "yk/ui/YkProgressTimer.h"

namespace {

constexpr ui::Digits kGoldDigits{"char_map_gold.png", 26, 34, '-'};
constexpr ui::Digits kDamageDigits{"char_map_red_bold.png", 22, 28, '-'};

// Shared by the portrait and the damage numbers that rise from it.
constexpr float kHeroY = 0.615f;
// This and `kIconX` also place the flames of `showManaBurn`, which must cover the mana icon
// exactly.
constexpr float kManaY = 0.345f;
constexpr float kIconX = 0.845f;
constexpr float kIconHeight = 0.07f;

// How long it takes to fly across the whole screen.
constexpr float kBlowSeconds = 0.6f;
constexpr float kShardSeconds = 0.8f;

// `frames` is a pattern that takes the number of a frame, and `frameCount` frames are spread over
// one flight.
struct Projectile {
    const char* frames;
    int frameCount;
    const char* sound;
};

// Other troop types have no projectile. `showAttackPlayer` then skips the flight but still
// refreshes the morale.
std::optional<Projectile> projectileOf(TroopType type) {
    switch (type) {
    case TroopType::Mage: return Projectile{"magic_missle_%d.png", 7, "magic_attack.mp3"};
    case TroopType::Warrior: return Projectile{"melee_weapon_%d.png", 10, "melee_attack.mp3"};
    case TroopType::Ranged: return Projectile{"arrow_%d.png", 7, "ranged_attack.mp3"};
    default: return std::nullopt;
    }
}

/// For a node whose scale at rest is 1.
void pulse(Node* node, float peak = 2) {
    // Stops everything that runs on the node, not just an earlier pulse, so a node with another
    // action that must finish cannot be pulsed. Ending at 1 brings a pulse cut off halfway back to
    // its proper size.
    node->stopAllActions();
    node->runAction(act::sequence({act::scaleTo(0.1f, peak), act::scaleTo(0.1f, 1)}));
}

} // namespace

// The numbers start at 0 here, and `updateByData` has to follow to show those of the run.
bool LevelCombatHud::init() {
    addFloorCounter();
    addStars();
    addHero();
    addMoraleAndMana();
    return true;
}

void LevelCombatHud::addFloorCounter() {
    ui::icon(this, "text_floor.png", {kCentreX, 0.935f}, 0.06f);
    // The label gets a group of its own because `pulse` needs a node that rests at scale 1. The
    // group is what gets pulsed.
    Node* group = fx::addGroup(this, {kCentreX, 0.873f, 0.16f, 0.053f});
    m_floor = ui::digits(group, kGoldDigits, 0, ui::kFull);
}

void LevelCombatHud::addStars() {
    // The first star stands one step of 0.056 left of the centre, so that the second of three
    // falls on `kCentreX`.
    float x = kCentreX - 0.056f;
    for (Star& star : m_stars) {
        // The group holds the grey star and the light one over it, so both pulse together while
        // only the light one's percentage changes.
        star.group = fx::addGroup(this, ui::shapeOf(this, "tag_star_gray.png", {x, 0.785f}, 0.08f));
        ui::image(star.group, "tag_star_gray.png");
        star.light =
            YkProgressTimer::create("tag_star_light.png", ui::kFull, star.group, ProgressType::Bar, {1, 0}, {0, 0.5f});
        x += 0.056f;
    }
}

void LevelCombatHud::addHero() {
    // Without a player the hero is null, but the portrait is still created, as every flight to or
    // from the hero needs its position.
    Hero* hero = Player::getInstance() ? Player::getInstance()->getCurrentHero() : nullptr;
    m_hero = HeroFaceSprite::create(hero, ui::shapeOf(this, "frame_face.png", {kCentreX, kHeroY}, 0.22f), getPriority(),
                                    this, [this] { heroFaceTouchCallback(); });
}

void LevelCombatHud::addMoraleAndMana() {
    const auto besideIcon = [](float y) { return ui::fromLeft(0.87f, y, 0.114f, 0.038f); };
    ui::icon(this, "tag_morale.png", {kIconX, 0.44f}, kIconHeight);
    m_morale = AmountSprite::create(0, false, true, ui::kWhiteDigits, besideIcon(0.44f), this, HAlign::Center);
    ui::icon(this, "tag_mana.png", {kIconX, kManaY}, kIconHeight);
    m_mana = ui::digits(fx::addGroup(this, besideIcon(kManaY)), ui::kWhiteDigits, 0, ui::kFull);
}

void LevelCombatHud::heroFaceTouchCallback() {
    showPopup(LevelCombatPlayerInfoPopupLayer::create(m_run));
}

// The figures

std::string LevelCombatHud::getFloorText() const {
    const int floorCount = static_cast<int>(m_run->getFloorCombatDataArray().size());
    // The index counts from 0 and can reach the floor count. With 5 floors, index 2 gives "3/5"
    // and index 5 still gives "5/5". A run without floors gives "0/0".
    return strFormat("%d/%d", std::min(m_run->getCurrentFloorIndex() + 1, floorCount), floorCount);
}

void LevelCombatHud::updateByData() {
    YkNode::updateByData();
    m_floor->setString(getFloorText());
    // The first star is full from the start, whatever the score, until `refreshScore` sets each
    // star by rank.
    m_stars.front().light->setPercentage(100);
    m_morale->setNum(m_run->getMorale());
    m_mana->setNum(m_run->getMana());
}

void LevelCombatHud::refreshFloorInfo() {
    m_floor->setString(getFloorText());
    pulse(m_floor->getParent());
}

void LevelCombatHud::refreshScore() {
    const auto& thresholds = CampaignCache::getInstance()->getCampaignRankThreshold();
    const int rank = m_run->getRank();
    for (int i = 0; i < Level::kStarsMax; ++i) {
        // Measured from zero, not from the threshold before. The lower bound of 1 avoids a
        // division by zero. The list needs an entry for every star.
        const float towards = static_cast<float>(m_run->getScore()) / static_cast<float>(std::max(1, thresholds[i]));
        // With rank 1, a score of 150 and a second threshold of 200, the first star is full, the
        // second shows 75 percent and the third nothing.
        m_stars[i].light->setPercentage(i < rank ? 100 : i == rank ? towards * 100 : 0);
        pulse(m_stars[i].group);
    }
}

void LevelCombatHud::refreshMorale(int64_t morale) {
    m_morale->setNum(morale);
    pulse(m_morale);
    // Defeat is judged by the run and not by the number just shown, so the popup can open while a
    // later blow is still flying. The exchange happens only once morale is gone, and it lets the
    // popup open a single time.
    if (m_run->getMorale() <= 0 && !std::exchange(m_hasShownDefeat, true))
        showPopup(LevelCombatResultFailedPopupLayer::create(m_run));
}

// Call this right after the morale has changed, as it keeps that value for the landing. If blows
// take it from 10 to 7 and then to 4, the first landing shows 7, and the second brings the count
// to 0 and reads the run. A booked action must also run, or the count never returns to 0.
Action* LevelCombatHud::bookMoraleRefresh() {
    ++m_moraleRefreshesPending;
    return act::call([this, morale = m_run->getMorale()] {
        // The last to land must not undo a change that was shown while it flew.
        refreshMorale(--m_moraleRefreshesPending == 0 ? m_run->getMorale() : morale);
    });
}

void LevelCombatHud::refreshMana() {
    // Ends a countdown that `showManaBurn` may still have running on the label, which would go on
    // changing the number. The pulse goes to the parent group.
    m_mana->stopAllActions();
    m_mana->setNum(m_run->getMana());
    pulse(m_mana->getParent());
}

// What flies

float LevelCombatHud::flightTime(Point from, Point to, float secondsPerScreen) const {
    // Both points are in this node's space. At 0.6 seconds per screen, a distance of half the
    // width takes 0.3 seconds.
    return (to - from).length() * secondsPerScreen / getContentSize().width;
}

float LevelCombatHud::showAttackPlayer(int64_t damage, TroopType type, Point from, float delay) {
    const auto projectile = projectileOf(type);
    if (!projectile) {
        // With nothing to fly, the morale and a possible defeat must still be shown after the
        // delay. No damage number appears.
        runAction(act::sequence({act::delay(delay), bookMoraleRefresh()}));
        return 0;
    }
    const Point start = convertToNodeSpace(from);
    const Point end = m_hero->getPosition();
    const float flight = flightTime(start, end, kBlowSeconds);
    // The frames play through exactly once per flight: 0.35 seconds with 7 frames gives 0.05 for
    // each.
    const float frameSeconds = flight / static_cast<float>(projectile->frameCount);

    Node* sprite = fx::addFirstFrame(this, projectile->frames, {}, 0.2f);
    // Set separately because `start` is in node units, while the helper takes fractions.
    sprite->setPosition(start);
    sprite->setRotation(fx::heading(start, end));
    // The steps run in order, so the number, the new morale and the sound of the hit wait for the
    // landing. `bookMoraleRefresh` itself is called now, while the list is built, and so keeps the
    // morale of the launch.
    fx::playOnce(sprite, delay,
                 {fx::sound(projectile->sound),
                  act::parallel({act::moveTo(flight, end),
                                 Utils::createAnimate(projectile->frames, projectile->frameCount, frameSeconds)}),
                  act::call([this, damage] { showDamge(damage); }), bookMoraleRefresh(),
                  fx::sound("take_normal_damage.mp3")});
    return flight;
}

void LevelCombatHud::showDamge(int64_t damage) {
    Node* number = ui::digits(this, kDamageDigits, damage, {kCentreX, kHeroY, 0.18f, 0.06f});
    // A fifth of the height, in node units, covered in the same 1.5 seconds as the fade.
    const Point rise(0, 0.2f * getContentSize().height);
    fx::playOnce(number, 0, {act::parallel({act::moveBy(1.5f, rise), act::fadeOut(1.5f)})});
    m_hero->showRedMask();
    pulse(m_hero, 1.25f);
}

// Takes points in this node's space, so the callers convert world positions first. The weapon
// makes one full turn, however far it flies.
float LevelCombatHud::throwWeapon(Point from, Point to, const char* sound, float delay) {
    const float flight = flightTime(from, to, kBlowSeconds);
    Node* weapon = ui::icon(this, "weapon_0.png", {}, 0.1f);
    weapon->setPosition(from);
    fx::playOnce(weapon, delay,
                 {fx::sound(sound), act::parallel({act::moveTo(flight, to), act::rotateBy(flight, 360)})});
    return flight;
}

float LevelCombatHud::showAttackEnemy(Point to, float delay) {
    return throwWeapon(m_hero->getPosition(), convertToNodeSpace(to), "melee_attack.mp3", delay);
}

float LevelCombatHud::showAttackDeviate(Point from, Point to, float delay) {
    return throwWeapon(convertToNodeSpace(from), convertToNodeSpace(to), nullptr, delay);
}

// Ten flames burn one after another on the mana icon. The last starts 1.35 seconds after the delay
// and ends at 1.5, together with the countdown of the number.
float LevelCombatHud::showManaBurn(float delay) {
    constexpr int kFlames = 10;
    constexpr float kFlameSeconds = 0.15f;
    for (int i = 0; i < kFlames; ++i) {
        fx::playOnce(ui::icon(this, "tag_mana.png", {kIconX, kManaY}, kIconHeight),
                     delay + kFlameSeconds * static_cast<float>(i),
                     {act::parallel({act::scaleBy(kFlameSeconds, 2), act::fadeOut(kFlameSeconds)})});
    }
    const float duration = kFlames * kFlameSeconds;
    // The target is read now, so the run must already hold the reduced mana.
    m_mana->runAction(act::sequence({act::delay(delay), YkActionLabelTimerTo::create(duration, m_run->getMana())}));
    return duration;
}

// Sends four shards to the hero, each a little after the one before. The answer is the flight of
// one shard, without those gaps.
float LevelCombatHud::moveShard(Shard shard, Point from, float delay) {
    constexpr int kShards = 4;
    constexpr float kGapSeconds = 0.05f;
    const bool isMorale = shard == Shard::Morale;
    const char* image = isMorale ? "particle_shard_yellow.png" : "particle_shard_blue.png";
    const Point start = convertToNodeSpace(from);
    const Point end = m_hero->getPosition();
    const float flight = flightTime(start, end, kShardSeconds);

    for (int i = 0; i < kShards; ++i) {
        Node* sprite = ui::icon(this, image, {}, Utils::getRatioHeight(image, 0.05f, this));
        sprite->setPosition(start);
        // Starts at half size, and the doubling during the flight brings it to full size at the
        // hero.
        sprite->setScale(sprite->getScale() / 2);
        std::vector<Action*> steps{
            act::parallel({act::moveTo(flight, end), act::fadeIn(flight), act::scaleBy(flight, 2)})};
        // Only the first shard sounds and only the last refreshes the figure, so four landings
        // count as one gain. Morale is booked at launch, while mana is read on landing.
        if (i == 0) steps.push_back(fx::sound(isMorale ? "gain_morale_impact.mp3" : "gain_mana_impact.mp3"));
        if (i == kShards - 1) steps.push_back(isMorale ? bookMoraleRefresh() : act::call([this] { refreshMana(); }));
        fx::playOnce(sprite, delay + kGapSeconds * (static_cast<float>(i) + randomFraction()), std::move(steps));
    }
    return flight;
}

void LevelCombatHud::addReward(Reward* reward, const Rect& from) {
    const Size screen = getContentSize();
    // The box is in world units and the sprite wants fractions. On a screen of 960 by 640, a box
    // of 90 by 90 becomes 81 by 81, or about 0.084 by 0.127.
    const Size size(0.9f * from.width / screen.width, 0.9f * from.height / screen.height);
    Node* icon = RewardSprite::create(reward, true, {{}, size}, getPriority(), this);
    icon->setPosition(convertToNodeSpace(from.centre()));
    fx::playOnce(icon, 0,
                 {act::parallel(
                     {act::jumpTo(0.3f, m_hero->getPosition(), 0.05f * screen.height, 1), act::scaleTo(0.3f, 0.3f)})});
}
