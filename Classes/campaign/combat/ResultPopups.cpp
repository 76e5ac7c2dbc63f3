/*
 * Builds the popups for a won run, a lost run and a new hero level. The victory and defeat popups
 * pause the music and play a sound of their own. They do not end the run themselves as a rule, but
 * post a command with a tag of `LevelCombatMainLayer`, which then sends the requests and changes
 * the scene. The exception is going to the city after a defeat outside a lair, which replaces the
 * scene directly.
 */
#include "campaign/combat/ResultPopups.h"

#include "campaign/board/Animation.h"
#include "campaign/combat/LevelCombatMainLayer.h"
#include "campaign/combat/LootRow.h"
#include "data/campaign/LevelCombatData.h"
#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "engine/audio/Audio.h"
#include "engine/core/Text.h"
#include "shell/Forms.h"
#include "shell/Requests.h"

namespace {

constexpr Color kRust{171, 69, 1};
constexpr ui::Skin kAdviceSkin{"bg_text_20.png", {20, 20, 80, 80}};

void addShine(Node* popup, const char* image, Point centre, float height) {
    Node* shine = ui::icon(popup, image, centre, height);
    // Puts the shine behind the rest of the popup, so it can be added at any point of the build.
    shine->setZOrder(-1);
    ui::spin(shine, 10);
}

/// The music stays paused until a scene starts its own.
void playFanfare(const char* sound) {
    Audio::shared().pauseMusic();
    Yk::sharedYk()->playSound(sound);
}

} // namespace

// Victory

LevelCombatResultWinPopupLayer::LevelCombatResultWinPopupLayer(RunMode mode, int64_t expGain)
    : m_mode(mode), m_expGain(expGain) {
    setAnimationType(PopupAnimation::None);
    addUsedImageNames({"bg_text_21.png", "shine_gold.png", "tag_star_light_large.png"});
    addSoundFile("victory.mp3");
    addSoundFile("star.mp3");
}

void LevelCombatResultWinPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    // Can be null. The popup then shows no loot and the full number of stars.
    const LevelCombatData* run = LevelCombatData::getInstance();
    addBanner();
    if (run) addLootRow(this, run->getRewardObtainArray(), 0.4f, 0.15f);
    ui::button(this, "bg_button_0.png", tr("continue"), {0.5f, 0.175f}, 0.11f, [this] {
        continueTouchCallback();
    })->setLabelColor(ui::kGold);
    ui::label(this, tr("three_star_clear_tip"), 0.04f, {0.5f, 0.065f, 0.9f, 0.07f}, {.edge = ui::Edge::Outline});
    addShine(this, "shine_gold.png", {0.5f, 0.76f}, 0.66f);
    // Only a run that was really played has a rank of its own. Any other mode shows all the stars.
    addStars(m_mode == RunMode::Played && run ? run->getRank() : Level::kStarsMax);
    playFanfare("victory.mp3");
}

void LevelCombatResultWinPopupLayer::addBanner() {
    // Without a player or a hero the banner shows level 0.
    const Hero* hero = Player::getInstance() ? Player::getInstance()->getCurrentHero() : nullptr;
    Node* banner = fx::addGroup(this, ui::shapeOf(this, "bg_text_21.png", {0.5f, 0.585f}, 0.15f));
    ui::image(banner, "bg_text_21.png");
    ui::label(banner, strFormat("LV: %d", hero ? hero->getLevel() : 0), 0.46f, {0.31f, 0.53f, 0.34f, 0.7f},
              {.color = kRust});
    ui::icon(banner, "tag_exp.png", {0.56f, 0.53f}, 0.56f);
    ui::label(banner, strFormat(" +%lld", static_cast<long long>(m_expGain)), 0.46f,
              ui::fromLeft(0.61f, 0.53f, 0.28f, 0.7f), {.color = kRust, .align = HAlign::Left});
}

// Shows `count` stars in a centred row, each swelling from a dot in its turn. With a count of 0
// nothing is added.
void LevelCombatResultWinPopupLayer::addStars(int count) {
    constexpr float kDot = 0.01f;
    Rect bounds = ui::shapeOf(this, "tag_star_light_large.png", {0.5f, 0.79f}, 0.22f);
    // Moves the first star left by half of the others' widths. Three stars 0.12 wide stand at
    // 0.38, 0.5 and 0.62.
    bounds.x -= bounds.width * static_cast<float>(count - 1) / 2;
    for (int i = 0; i < count; ++i, bounds.x += bounds.width) {
        Node* star = ui::image(this, "tag_star_light_large.png", bounds);
        // The scale that fits the picture to its box. It is read before the star shrinks to a dot,
        // because the swelling has to end on it.
        const float scale = star->getScale();
        star->setScale(scale * kDot);
        // Hidden until its delay is over, or the dots would show from the start.
        star->setVisible(false);
        Action* swell = act::sequence({act::scaleTo(0.25f, 2 * scale), act::scaleTo(0.25f, scale)});
        // Each star takes half a second, in which it grows to double size and settles, and the
        // next starts as it ends. The sound comes on landing, for the third star after 1.5
        // seconds.
        star->runAction(act::sequence({act::delay(0.5f * static_cast<float>(i)), act::show(),
                                       act::parallel({act::rotateBy(0.5f, 360), swell}), fx::sound("star.mp3")}));
    }
}

void LevelCombatResultWinPopupLayer::continueTouchCallback() {
    // A played run ends through the combat scene, which handles the tag. In any other mode the
    // popup only closes.
    m_mode == RunMode::Played ? postCommand(LevelCombatMainLayer::kTagLeave) : leave();
}

// Defeat

LevelCombatResultFailedPopupLayer::LevelCombatResultFailedPopupLayer(LevelCombatData* run) : m_run(run) {
    setTag(kTag);
    setAnimationType(PopupAnimation::Pop);
    addUsedImageNames({"tag_victory.png", "tag_defeat.png", "shine_purple.png", kAdviceSkin.image});
    addSoundFile("defeat.mp3");
}

/// Its tip opens by its tag, as every popup's does, once it has entered.
void LevelCombatResultFailedPopupLayer::initAsSubLayer() {
    using Self = LevelCombatResultFailedPopupLayer;
    ValdrunePopupLayer::initAsSubLayer();
    addShine(this, "shine_purple.png", {0.5f, 0.76f}, 0.62f);
    ui::icon(this, "tag_defeat.png", {0.5f, 0.76f}, 0.36f);
    // The columns stand 0.31 apart and the panels are 0.29 wide, so 0.02 stays free between them.
    addAdvice(0.19f, "train_army", "train_army_tip", &Self::trainCallback);
    addAdvice(0.5f, "research_technology", "research_technology_tip", &Self::researchCallback);
    addAdvice(0.81f, "forge_new_gear", "forge_new_gear_tip", &Self::heroCallback);
    const float closeHeight = 0.12f;
    ui::imageButton(this, "button_close.png",
                    ui::fromRight(1, 0.94f, ui::widthOf(this, "button_close.png", closeHeight), closeHeight),
                    [this] { exitCallback(); });
    playFanfare("defeat.mp3");
}

void LevelCombatResultFailedPopupLayer::addAdvice(float x, const char* buttonKey, const char* textKey,
                                                  void (LevelCombatResultFailedPopupLayer::*onTap)()) {
    ui::panel(this, kAdviceSkin, {x, 0.37f, 0.29f, 0.34f});
    // `onTap` is a pointer to a member function and has to be called on this popup, which the
    // button's action captures together with it.
    ui::whiteButton(this, "bg_button_7.png", tr(buttonKey), {x, 0.455f}, 0.115f, [this, onTap] { (this->*onTap)(); });
    ui::label(this, tr(textKey), 0.042f, {x, 0.3f, 0.26f, 0.17f});
}

void LevelCombatResultFailedPopupLayer::trainCallback() {
    // Set before leaving, because outside a lair `leaveForCity` creates the city at once.
    screens::setCityOpenTarget(BuildingId::Barrack);
    leaveForCity();
}

void LevelCombatResultFailedPopupLayer::researchCallback() {
    screens::setCityOpenTarget(BuildingId::Academy);
    leaveForCity();
}

void LevelCombatResultFailedPopupLayer::heroCallback() {
    screens::setCityOpenTargetToForge();
    leaveForCity();
}

void LevelCombatResultFailedPopupLayer::leaveForCity() {
    // Outside a lair no army has to come home, so the city replaces the scene without a request.
    // In a lair the command below lets the combat scene call the army back first.
    if (m_run->getMode() != CombatMode::Lair) return Yk::sharedYk()->replaceMainLayer(screens::createCity());
    m_run->setUserObject(nullptr); // With no place on the map to return to, a retreat ends in the city.
    postCommand(LevelCombatMainLayer::kTagRetreat);
}

void LevelCombatResultFailedPopupLayer::exitCallback() {
    // Unlike `leaveForCity`, this keeps the place on the map, so a lair run returns to the world
    // map after the retreat.
    const bool isLair = m_run->getMode() == CombatMode::Lair;
    postCommand(isLair ? LevelCombatMainLayer::kTagRetreat : LevelCombatMainLayer::kTagLeave);
}

// A new level

LevelupPopupLayer::LevelupPopupLayer(Change level, Change skillPoints) : m_level(level), m_skillPoints(skillPoints) {
    setTag(kTag);
    setAnimationType(PopupAnimation::Pop);
    addUsedImageNames({"tag_level_up.png", "shine_gold.png"});
    addSoundFile("level_up.mp3");
}

void LevelupPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    ui::imageButton(this, "bg_empty.png", ui::kFull, [this] { screenTouchCallback(); });
    // The panel answers its width, from which the strip behind the two lines takes 0.94.
    const float width = ui::plainPanel(this, 0.5f, 0.3f);
    addShine(this, "shine_gold.png", {0.5f, 0.73f}, 0.56f);
    ui::icon(this, "tag_level_up.png", {0.5f, 0.74f}, 0.28f);
    ui::image(this, "bg_text_11.png", {0.5f, 0.485f, 0.94f * width, 0.19f});
    addLine("hero_level", m_level, 0.525f);
    addLine("skill_point", m_skillPoints, 0.445f);
    Yk::sharedYk()->playSound("level_up.mp3");
}

// Shows the value before and after a change, with an arrow between them.
void LevelupPopupLayer::addLine(const char* key, Change change, float y) {
    // Scales the horizontal distances only. At a factor of 1 the arrow stands at 0.585, the old
    // value ends at 0.55 and the new one starts at 0.62.
    const float factor = getScreenRatioFactor();
    const float arrowX = 0.5f + 0.085f * factor;
    const float gap = 0.035f * factor;
    // Aligned to the right, so the old value stays next to the arrow however long the caption is.
    ui::label(this, ui::captioned(key, std::to_string(change.before)), 0.05f,
              ui::fromRight(arrowX - gap, y, 0.28f * factor, 0.07f), {.color = ui::kSand, .align = HAlign::Right});
    ui::icon(this, "tag_arrow_left.png", {arrowX, y}, 0.045f);
    ui::label(this, std::to_string(change.after), 0.05f, ui::fromLeft(arrowX + gap, y, 0.1f * factor, 0.07f),
              {.color = ui::kSand, .align = HAlign::Left});
}
