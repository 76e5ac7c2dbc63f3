/*
 * Fills three popups over the combat board: a picture with a text, an enemy with its skills, and
 * the player's loot and skills. Each `initAsSubLayer` first runs the shared base version, which
 * dims the board and lays the closing button, and then adds its own content after it. Skills of
 * both kinds go through one template that places `SkillLine` nodes in a grid. The data is read
 * while the popup is built, so a later change to it does not show in an open popup.
 */
#include "campaign/combat/DetailPopups.h"

#include "campaign/combat/LootRow.h"
#include "engine/core/Text.h"
#include "engine/scene/Actions.h"
#include "shell/Panels.h"
#include "shell/widgets/FramedIcon.h"

namespace {

// Shared by the item picture, the enemy portrait and the loot row.
constexpr float kPictureHeight = 0.16f;

/// A skill's picture, with its name and description beside it.
class SkillLine : public YkNode {
protected:
    // Answers the picture's box, so that a caller can lay a frame exactly over it.
    Rect build(const SkillDefinition& skill, const std::string& description) {
        const Size size = getContentSize();
        const Rect picture = ui::fromLeft(0, 0.5f, size.height / size.width, 1);
        const float left = picture.width + 0.025f;
        ui::image(this, skill.getImage(), picture);
        ui::label(this, skill.getName(), 0.225f, ui::fromLeft(left, 0.84f, 1 - left, 0.32f), {.align = HAlign::Left});
        ui::label(this, description, 0.21f, ui::fromLeft(left, 0.34f, 1 - left, 0.68f),
                  {.color = ui::kGold, .align = HAlign::Left, .vertical = VAlign::Top});
        return picture;
    }
};

class LevelCombatCampaignSkillSprite final : public SkillLine {
public:
    void show(const CampaignSkillData& data) {
        // `build` runs first, as an argument, so the picture is already added when the frame goes
        // over it. Data without a skill leaves the line empty.
        if (const CampaignSkill* skill = data.getCampaignSkill())
            ui::image(this, FramedIcon::kPlainFrame, build(*skill, skill->getFinalDescription()));
    }
};

class LevelCombatCampaignEnemySkillSprite final : public SkillLine {
public:
    void show(const CampaignEnemySkillData& data) {
        // The box that `build` answers is dropped here, as an enemy's skill gets no frame.
        if (const CampaignEnemySkill* skill = data.getCampaignEnemySkill()) build(*skill, skill->getFinalDescription());
    }
};

/// Two to a row, from that height downwards.
template <class Line>
void addSkillLines(Node* parent, const auto& skills, float firstY) {
    for (size_t i = 0; i < skills.size(); ++i) {
        const size_t row = i / 2;
        // The fourth skill (i = 3) goes to row 1, right column: x = 0.73 and y = `firstY` - 0.17.
        // Lines are 0.16 high, so 0.01 stays free between rows. An entry that draws nothing still
        // keeps its place.
        const Point centre(0.27f + 0.46f * static_cast<float>(i % 2), firstY - 0.17f * static_cast<float>(row));
        ui::addPassive<Line>(parent, {centre, Size(0.44f, 0.16f)})->show(*skills[i]);
    }
}

} // namespace

LevelCombatDetailPopupLayer::LevelCombatDetailPopupLayer() {
    setAnimationType(PopupAnimation::None);
    addUsedImageNames({"bg_empty.png", "bg_text_19.png"});
}

void LevelCombatDetailPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    // The texts have no panel behind them, only the busy board.
    if (Node* backdrop = getBackdrop()) backdrop->setOpacity(228);
    // Added before the content of the derived popup, which therefore lies over it.
    ui::imageButton(this, "bg_empty.png", ui::kFull, [this] { touchCallback(); });
}

// `key` is the key of a text, translated here, and `y` is the middle of the strip.
void LevelCombatDetailPopupLayer::addTitleStrip(const char* key, float y) {
    const Rect strip(0.5f, y, 0.6f, 0.062f);
    ui::image(this, "bg_text_19.png", strip);
    ui::label(this, tr(key), 0.048f, strip);
}

void LevelCombatDetailPopupLayer::addLongTouchHint() {
    // One round takes two seconds: half to appear, one at full strength, half to vanish.
    ui::label(this, tr("level_combat_long_touch_tip"), 0.0371f, {0.5f, 0.05f, 0.9f, 0.06f})
        ->runAction(act::forever(act::sequence({act::fadeIn(0.5f), act::delay(1), act::fadeOut(0.5f)})));
}

void LevelCombatItemDetailPopupLayer::initAsSubLayer() {
    LevelCombatDetailPopupLayer::initAsSubLayer();
    ui::icon(this, m_image, {0.5f, 0.68f}, kPictureHeight);
    // The box reaches from 0.56 down to 0.16, just under the picture, which ends at 0.6. Top
    // alignment keeps a short text close to the picture.
    ui::label(this, m_text, 0.04f, {0.5f, 0.36f, 0.6f, 0.4f}, {.vertical = VAlign::Top, .edge = ui::Edge::Outline});
    addLongTouchHint();
}

void LevelCombatEnemyDetailPopupLayer::initAsSubLayer() {
    LevelCombatDetailPopupLayer::initAsSubLayer();
    addSummary();
    addTitleStrip("skill", 0.67f);
    addSkillLines<LevelCombatCampaignEnemySkillSprite>(this, m_enemy->getSkillDataArray(), 0.535f);
    addLongTouchHint();
}

void LevelCombatEnemyDetailPopupLayer::addSummary() {
    // The frame sets the size of the portrait, and the text lines start from its right edge, so
    // its box is needed before anything is drawn.
    const Rect portrait = ui::shapeOf(this, "frame_wood.png", {0.38f, 0.83f}, kPictureHeight);
    const auto addLine = [&](const std::string& text, float y, Color color) {
        const Rect bounds = ui::fromLeft(portrait.x + portrait.width / 2 + 0.02f, y, 0.45f, 0.055f);
        ui::label(this, text, 0.045f, bounds, {.color = color, .align = HAlign::Left});
    };
    // An enemy without a definition loses its picture and name, but its frame, power and troop
    // type are still shown.
    if (const CampaignEnemy* kind = m_enemy->getCampaignEnemy()) {
        ui::image(this, kind->getImage(), portrait);
        addLine(kind->getName(), 0.885f, colors::kWhite);
    }
    // Added after the picture, to lie over its edges.
    ui::image(this, "frame_wood.png", portrait);
    addLine(formatText("%s: %s", tr("combat_power"), Utils::Num2String(m_enemy->getPower())), 0.83f, ui::kGold);
    addLine(ui::captioned("troop_type", Troop::type2Text(m_enemy->getTroopType())), 0.775f, ui::kGold);
}

LevelCombatPlayerInfoPopupLayer::LevelCombatPlayerInfoPopupLayer(LevelCombatData* run) : m_run(run) {
    // Which pictures are needed depends on the skills of this run, so they are declared from the
    // data and not as fixed names.
    for (const CampaignSkillData* data : run->getCampaignSkillDataArray())
        if (const CampaignSkill* skill = data->getCampaignSkill()) addUsedImageName(skill->getImage());
}

void LevelCombatPlayerInfoPopupLayer::initAsSubLayer() {
    LevelCombatDetailPopupLayer::initAsSubLayer();
    addTitleStrip("loot", 0.945f);
    addLootRow(this, m_run->getRewardObtainArray(), 0.81f, kPictureHeight);
    addTitleStrip("rune", 0.62f);
    addSkillLines<LevelCombatCampaignSkillSprite>(this, m_run->getCampaignSkillDataArray(), 0.49f);
}
