/*
 * Plays the passing effects of the board as child nodes that remove themselves when done. Most
 * clips go through play, which turns a slot and a height in cells into fractions of this sheet,
 * and then through playClip, which adds the first frame and queues sound and frames with
 * fx::playOnce. Effects with their own movement build their nodes here and use fx::playOnce
 * directly. The durations returned leave out the delay passed in, so a caller who chains effects
 * must add the two.
 */
#include "campaign/board/LevelFloorEffects.h"

#include "campaign/board/Animation.h"
#include "campaign/board/LevelFloorSprite.h"
#include "campaign/combat/LevelCombatHud.h"
#include "data/player/Reward.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/SpriteActions.h"
#include "shell/Panels.h"
#include "shell/widgets/RewardSprite.h"
#include "yk/Yk.h"

#include <numbers>

namespace {

constexpr Clip kFog{"fog_%d.png", 7, 0.05f, "show_fog.mp3"};
constexpr Clip kResist{"resist_%d.png", 8, 0.06f, "skill_resist.mp3"};
constexpr Clip kResurrection{"ressurect_%d.png", 16, 0.07f, "skill_ressurect.mp3"};
constexpr Clip kBanish{"banish_%d.png", 10, 0.0935f, "scroll_banish.mp3"};
constexpr Clip kBlaze{"blaze_%d.png", 18, 0.08f, "blaze.mp3"};
constexpr Clip kIce{"ice_%d.png", 28, 0.08f, "scroll_ice_shackle.mp3"};
constexpr Clip kFireBall{"fire_ball_%d.png", 10, 0.05f, "fire_ball.mp3"};
// Twelve frames at 1/24 of a second make half a second.
constexpr Clip kExplosion{"fire_ball_explode_%d.png", 12, 1.0f / 24, "fire_ball_impact.mp3"};

constexpr Size kCell = LevelFloorSprite::kCellSize;

Point centreOf(const LevelSlot& slot) {
    // Rectangles are placed by their centre here, so the origin of the cell's bounds is already
    // its middle.
    return LevelFloorSprite::getCellBounds(slot).origin();
}

/// A step of that length in a random direction within one of `count` equal sectors.
Point outward(int sector, int count, float length) {
    // Adding a random part of a sector keeps the directions spread out yet irregular: sector 1 of
    // 4 with a fraction of 0.5 gives 1.5 / 4 of a turn, which is 135 degrees.
    const float angle =
        (static_cast<float>(sector) + randomFraction()) / static_cast<float>(count) * 2 * std::numbers::pi_v<float>;
    return Point(std::cos(angle), std::sin(angle)) * length;
}

} // namespace

Action* LevelFloorEffects::animate(const Clip& clip) {
    // The key is the frame pattern alone, and it is a view: the pattern text must outlive this
    // node, and clips that share a pattern must share a frame count. The frame time is applied on
    // each call and may differ.
    const auto [entry, isNew] = m_frames.try_emplace(clip.frames);
    if (isNew) entry->second = SpriteFrameCache::shared().requireNumbered(clip.frames, clip.frameCount);
    return act::animate(entry->second, clip.frameSeconds);
}

float LevelFloorEffects::playClip(Node* parent, const Clip& clip, Point centre, float height, float delay) {
    // The sound is an instant step ahead of the frames, so both begin when the delay ends. The
    // result covers the frames only: 7 frames of 0.05 seconds give 0.35 for the fog.
    fx::playOnce(fx::addFirstFrame(parent, clip.frames, centre, height), delay, {fx::sound(clip.sound), animate(clip)});
    return clip.duration();
}

float LevelFloorEffects::play(const Clip& clip, const LevelSlot& slot, float delay, float heightInCells) {
    return playClip(this, clip, centreOf(slot), heightInCells * kCell.height, delay);
}

float LevelFloorEffects::showFog(const LevelSlot& slot, float delay) {
    return play(kFog, slot, delay);
}

float LevelFloorEffects::showResist(const LevelSlot& slot, float delay) {
    return play(kResist, slot, delay, 0.6f);
}

float LevelFloorEffects::showRessurect(const LevelSlot& slot, float delay) {
    return play(kResurrection, slot, delay, 1.4f);
}

float LevelFloorEffects::showBanish(const LevelSlot& slot, float delay) {
    return play(kBanish, slot, delay, 1.2f);
}

float LevelFloorEffects::showBlaze(const LevelSlot& slot, float delay) {
    return play(kBlaze, slot, delay, 1.2f);
}

float LevelFloorEffects::showIce(const LevelSlot& slot, float delay) {
    return play(kIce, slot, delay);
}

float LevelFloorEffects::showFireBall(const LevelSlot& from, const LevelSlot& to, float delay) {
    const float flight = kFireBall.duration();
    // moveTo and heading work in this node's own coordinates, while the cell bounds are fractions
    // of it, so the target is converted first. The ball's position is already in those coordinates
    // once it has been added.
    const Point target = Utils::Bounds2Rect(LevelFloorSprite::getCellBounds(to), this).origin();
    Node* ball = fx::addFirstFrame(this, kFireBall.frames, centreOf(from), kCell.height);
    ball->setRotation(fx::heading(ball->getPosition(), target));
    fx::playOnce(ball, delay,
                 {fx::sound(kFireBall.sound), act::parallel({act::moveTo(flight, target), animate(kFireBall)})});
    // The explosion starts as the flight ends. With 0.5 seconds for each, the result is 1.0,
    // whatever the delay.
    return flight + play(kExplosion, to, delay + flight, 1.4f);
}

float LevelFloorEffects::showSkill(const LevelSlot& slot, EnemySkillId id, float delay) {
    constexpr float kSwell = 1.2f;
    // An unknown skill or one without a thumbnail shows nothing, but the same duration is
    // returned, so the timing of what follows does not depend on the image.
    const CampaignEnemySkill* skill = CampaignSkillCache::getInstance()->getEnemySkill(id);
    if (skill && !skill->getThumbnail().empty()) {
        const std::string& image = skill->getThumbnail();
        Node* icon = ui::icon(this, image, centreOf(slot), Utils::getRatioHeight(image, kCell.width / 2, this));
        // The steps last 0.2 + 0.2 + 0.3 seconds, which is the 0.7 returned below; change them
        // together. Scaling by 1.2 and then by 1 / 1.2 brings the icon back to its first size.
        fx::playOnce(icon, delay,
                     {fx::sound("show_skill.mp3"), act::parallel({act::fadeIn(0.2f), act::scaleBy(0.2f, kSwell)}),
                      act::scaleBy(0.2f, 1 / kSwell), act::fadeOut(0.3f)});
    }
    return 0.7f;
}

float LevelFloorEffects::showTakeCurseDamage(const LevelSlot& slot, float delay) {
    // Fading in for 0.2 seconds and bursting to three times the size for 0.3 make up the 0.5
    // returned.
    fx::playOnce(ui::icon(this, "take_curse_damage.png", centreOf(slot), 0.6f * kCell.height), delay,
                 {fx::sound("take_curse_damage.mp3"), act::fadeIn(0.2f),
                  act::parallel({act::scaleBy(0.3f, 3), act::fadeOut(0.3f)})});
    return 0.5f;
}

float LevelFloorEffects::showExp(const LevelSlot& slot, int64_t amount, float delay) {
    // Icon and digits share a group on the cell's bounds, so that one action can fade and lift
    // them together.
    Node* line = fx::addGroup(this, LevelFloorSprite::getCellBounds(slot));
    ui::lineUp({ui::icon(line, "tag_exp_teal.png", {0.5f, 0.5f}, 0.26f),
                ui::digits(line, ui::kTealDigits, amount, {0.5f, 0.5f, 1, 0.22f})},
               HAlign::Center);
    // moveBy takes node units, not fractions; half the group's height is half a cell. Rising and
    // then resting for 0.6 seconds each gives the 1.2 returned.
    const Point rise(0, line->getContentSize().height / 2);
    fx::playOnce(line, delay, {act::parallel({act::fadeIn(0.6f), act::moveBy(0.6f, rise)}), act::delay(0.6f)});
    return 1.2f;
}

void LevelFloorEffects::addReward(Reward* reward, const LevelSlot& slot, float delay) {
    const Rect bounds(centreOf(slot), Size(0.9f * kCell.width, 0.18f));
    auto* icon = RewardSprite::create(reward, true, bounds, getPriority(), this);
    // This runs before the removal that playOnce appends, so the icon still has its place on the
    // board when the HUD is given its world rectangle.
    const auto handOver = [this, icon] { m_hud.addReward(icon->getReward(), icon->getWorldBoundingBox()); };
    fx::playOnce(icon, delay, {fx::sound("found_reward.mp3"), act::delay(1), act::call(handOver)});
}

void LevelFloorEffects::showTileBreak(const LevelSlot& slot, const TileSet& tiles) {
    constexpr int kPuffs = 4;
    constexpr int kShards = 8;
    // A scale of exactly 0 could never grow again by multiplication. Starting at 0.001 lets
    // scaleBy with 1000 restore the full size.
    constexpr float kDot = 0.001f;
    const float width = getContentSize().width;
    Yk::sharedYk()->playSound(tiles.breakSound());

    for (int quarter = 0; quarter < kPuffs; ++quarter) {
        // The drift is in node units, a thirtieth of the sheet's width. Each puff gets its own
        // quarter of the circle and is turned to face the way it moves.
        const Point drift = outward(quarter, kPuffs, width / 30);
        Node* puff = ui::icon(this, "smoke_0.png", centreOf(slot), 0.6f * kCell.height);
        puff->setRotation(fx::heading({}, drift));
        puff->setScale(puff->getScale() * kDot);
        fx::playOnce(puff, 0,
                     {act::parallel({act::fadeIn(0.2f), act::scaleBy(0.2f, 1 / kDot), act::moveBy(0.2f, drift)}),
                      act::fadeOut(0.6f)});
    }
    for (int sector = 0; sector < kShards; ++sector) {
        const Rect bounds(centreOf(slot), kCell * 0.25f);
        // TileSet::kShards bounds the choice of shard image, while the local kShards counts the
        // pieces that fly, so images may repeat within one break.
        Node* shard = YkSprite::createWithSpriteFrameName(tiles.shard(randomBelow(TileSet::kShards)), bounds, this);
        // The cell width is a fraction of the sheet; multiplying by the sheet's width turns 0.8 of
        // a cell into the units that moveBy needs.
        const Point flight = outward(sector, kShards, 0.8f * kCell.width * width);
        fx::playOnce(shard, 0, {act::parallel({act::moveBy(0.4f, flight), act::fadeOut(0.4f)})});
    }
}
