/*
 * Writes the bodies of reward, combat and scouting mails as sprites that grow with their content.
 * layOut frames a sprite, lets its write method add parts from top to bottom, and then stretches
 * it to where they ended. The shared cursor is m_bottom, a fraction of the original frame's
 * height: parts move it down as they are added, so the order of calls is the order on screen.
 * Combat mails are first resolved by CombatSides into the reader's own army and the other one.
 */
#include "alliance/MailContents.h"

#include "alliance/SocialUi.h"
#include "data/Arithmetic.h"
#include "data/player/Reward.h"
#include "shell/Rows.h"
#include "shell/widgets/HeroFaceSprite.h"
#include "shell/widgets/ReconUnitSprite.h"
#include "shell/widgets/RewardLineSprite.h"
#include "shell/widgets/RewardSprite.h"

namespace {

// The columns are given by their centres: at a width of 0.4 they cover 0.05 to 0.45 and 0.55 to
// 0.95, which leaves 0.1 between them.
constexpr float kLeftColumn = 0.25f;
constexpr float kRightColumn = 0.75f;
constexpr float kColumnWidth = 0.4f;
constexpr float kLineHeight = 0.15f;
constexpr float kBarRow = 0.19f;

// Both coordinates must be -1; this pair marks the wonder in place of a position on the map.
bool isAtWonder(const auto& report) {
    return report.getRow() == -1 && report.getColumn() == -1;
}

std::string placeOf(const auto& report) {
    return isAtWonder(report) ? tr("wonder") : strFormat("X:%d,Y:%d", report.getColumn(), report.getRow());
}

std::string nameOf(const CombatArmyResult* army) {
    return Player::nicknameOf(army->getPlayer());
}

/// An attack from which nobody came back to tell the details.
bool isRout(const MailCombatResult& mail, const CombatSides& sides) {
    const CombatArmyResult* army = sides.own;
    // An army of 1000 with 400 dead and 600 wounded is a rout; with 399 dead one soldier is left
    // and it is not. Widening the first loss makes the sum 64 bits wide, so it can't overflow an
    // int.
    return sides.isAttacker && !mail.isVictory()
           && army->getTotalArmyAmount() == int64_t{army->getTotalArmyDead()} + army->getTotalArmyWounded();
}

std::string summaryOf(const MailCombatResult& mail, const CombatSides& sides) {
    const CombatResult& result = *mail.getCombatResult();
    // The left army is the attacker's and the right one the defender's, so a defender reads the
    // left name and an attacker the right one.
    if (!sides.isAttacker) {
        return tr(mail.isVictory() ? "combat_result_detail_passive_win" : "combat_result_detail_passive_lose",
                  nameOf(result.getLeftArmyResult()));
    }
    const std::string defender = nameOf(result.getRightArmyResult());
    if (mail.isVictory()) return tr("combat_result_detail_active_win", defender, placeOf(result), sides.spoils);
    return tr(isRout(mail, sides) ? "combat_result_detail_active_lose_all" : "combat_result_detail_active_lose",
              defender, placeOf(result));
}

std::vector<std::string> lossesOf(const CombatArmyResult& army) {
    return {ui::captioned("total_troop", army.getTotalArmyAmount()),
            ui::captioned("troop_total_wounded", army.getTotalArmyWounded()),
            ui::captioned("troop_total_dead", army.getTotalArmyDead()),
            ui::captioned("trap_total_amount", army.getTotalTrapAmount()),
            ui::captioned("trap_total_destroy", army.getTotalTrapDestroy())};
}

std::vector<std::string> bonusesOf(const CombatArmyResult& army) {
    const std::pair<const char*, int> bonuses[] = {
        {"troop_attack", army.getTroopAttackBonus()},       {"troop_defence", army.getTroopDefenceBonus()},
        {"troop_health", army.getTroopHealthBonus()},       {"warrior_attack", army.getWarriorAttackBonus()},
        {"warrior_defence", army.getWarriorDefenceBonus()}, {"ranged_attack", army.getRangedAttackBonus()},
        {"ranged_defence", army.getRangedDefenceBonus()},   {"mage_attack", army.getMageAttackBonus()},
        {"mage_defence", army.getMageDefenceBonus()},       {"siege_attack", army.getSiegeAttackBonus()},
        {"siege_defence", army.getSiegeDefenceBonus()},     {"trap_attack", army.getTrapAttackBonus()},
        {"trap_defence", army.getTrapDefenceBonus()},
    };
    std::vector<std::string> lines;
    // Zero bonuses are left out, so the two armies' lists can differ in length, which addColumns
    // allows for. The plus flag in the format gives gains a sign as well as losses.
    for (const auto& [key, perMille] : bonuses)
        if (perMille != 0) lines.push_back(formatText("%s:%+.1f%%", tr(key), toPercent(perMille)));
    return lines;
}

} // namespace

CombatSides::CombatSides(const MailCombatResult& mail) {
    const CombatResult& result = *mail.getCombatResult();
    const std::vector<std::string> fields = Utils::splitString(mail.getRawContent(), ",");
    // The first field gives the reader's role: "1" makes the left army their own and the right one
    // the other, "0" the reverse. The second field holds the spoils quoted in the text of a won
    // attack.
    isAttacker = fields[0] == "1";
    own = isAttacker ? result.getLeftArmyResult() : result.getRightArmyResult();
    other = fields[0] == "0" ? result.getLeftArmyResult() : result.getRightArmyResult();
    spoils = Utils::elementOrZero(fields, 1);
}

// The common part

template <class Content, class Record>
Content* MailContentSprite::layOut(const Record& record, const Rect& bounds, float fontSize, Node* parent) {
    auto* content = makeTemporary<Content>(fontSize);
    // The frame has to be set before write, because widths and text sizes are worked out from the
    // sprite's dimensions.
    Utils::setFrame(bounds, content, parent);
    content->write(record);
    // Waits for write, which has by then moved m_bottom to the end of the last part.
    rows::growDownTo(content, content->m_bottom);
    return content;
}

// Reserves a row and returns its centre, which is what the bounds of images and labels need. From
// m_bottom 0.6, a row of 0.2 moves m_bottom to 0.4 and returns 0.5.
float MailContentSprite::nextRow(float height) {
    skip(height);
    return m_bottom + height / 2;
}

void MailContentSprite::addParagraph(const std::string& text) {
    // How far the text reaches depends on its wrapping, so the cursor continues from the end that
    // hangText reports.
    m_bottom = social::hangText(this, text, m_fontSize, 0, m_bottom, ui::kBrown);
    skip(0.03f);
}

void MailContentSprite::addBar(const std::string& text, float x, float y) {
    ui::image(this, "bg_text_3.png", {x, y, kColumnWidth, kLineHeight});
    ui::label(this, text, 0.9f * m_fontSize, {x, y, 0.85f * kColumnWidth, kLineHeight}, {.edge = ui::Edge::Shadow});
}

void MailContentSprite::addText(const std::string& text, const Rect& bounds, HAlign align) {
    ui::label(this, text, 0.9f * m_fontSize, bounds, {.color = ui::kBrown, .align = align});
}

void MailContentSprite::addRewards(const std::vector<Ref<Reward>>& rewards, float gap) {
    constexpr float kHeight = 0.4f;
    const float width = ui::widthOf(this, "frame_quality_0.png", kHeight);
    // Starting at the right edge makes the first reward open a row, and an empty list opens none.
    // At a width of 0.2 and a gap of 0.04, rewards start at 0, 0.24, 0.48 and 0.72; a fifth would
    // end at 1.16 and wraps.
    float left = 1;
    float y = 0;
    for (Reward* reward : rewards) {
        if (left + width > 1) {
            left = 0;
            y = nextRow(kHeight);
            // Room for the amounts, which hang below the frames: their text reaches down to y -
            // 0.305, the frame itself to y - 0.2.
            skip(0.11f);
        }
        RewardSprite::create(reward, true, ui::fromLeft(left, y, width, kHeight), getPriority(), this);
        addText(reward->getDisplayAmountText(), ui::fromLeft(left, y - 0.23f, width, kLineHeight), HAlign::Center);
        left += width + gap;
    }
    skip(0.05f);
}

// Rewards

MailRewardSprite* MailRewardSprite::create(const MailReward& mail, const Rect& bounds, float fontSize, Node* parent) {
    return layOut<MailRewardSprite>(mail, bounds, fontSize, parent);
}

void MailRewardSprite::write(const MailReward& mail) {
    addParagraph(mail.getContent());
    for (const Ref<Reward>& reward : mail.getRewardArray()) {
        RewardLineSprite* line = RewardLineSprite::create({0.5f, nextRow(0.2f), 1, 0.2f}, getPriority(), this);
        line->setShowName(true);
        line->setTextColor(ui::kBrown);
        // Each reward gets a line sprite to itself, so that its name has the full width.
        line->setRewardArray({reward});
        skip(0.03f);
    }
}

// Combat

MailCombatResultSprite* MailCombatResultSprite::create(const MailCombatResult& mail, const Rect& bounds, float fontSize,
                                                       Node* parent) {
    return layOut<MailCombatResultSprite>(mail, bounds, fontSize, parent);
}

void MailCombatResultSprite::write(const MailCombatResult& mail) {
    const CombatResult& result = *mail.getCombatResult();
    const CombatSides sides(mail);
    addParagraph(summaryOf(mail, sides));
    // After a rout the reader gets the summary alone, without rewards, armies or losses.
    if (isRout(mail, sides)) return;

    addParagraph(formatText("%s(%s):", tr("get"), tr("alliance_loyalty_will_increase_alliance_exp")));
    addRewards(sides.isAttacker ? result.getLeftRewardArray() : result.getRightRewardArray(), 0.04f);

    const float captionY = nextRow(kLineHeight);
    addText(tr("self_troop"), {kLeftColumn, captionY, kColumnWidth, kLineHeight}, HAlign::Center);
    addText(tr("enemy_troop"), {kRightColumn, captionY, kColumnWidth, kLineHeight}, HAlign::Center);

    // True for a winning attacker and for a losing defender: in both cases the two flags are
    // equal.
    const bool hasDefenderFallen = sides.isAttacker == mail.isVictory();
    const bool isCaptured = hasDefenderFallen && result.getIsDefenderCaptured();
    const float portraitY = nextRow(0.47f);
    // The captured hero is the defender's, so the mark goes on the reader's own portrait if they
    // defended and on the other one if they attacked.
    addPortrait(*sides.own, isCaptured && !sides.isAttacker, {kLeftColumn, portraitY});
    addPortrait(*sides.other, isCaptured && sides.isAttacker, {kRightColumn, portraitY});

    addBars(nameOf(sides.own), nameOf(sides.other));
    addColumns(lossesOf(*sides.own), lossesOf(*sides.other));
    addBars(tr("troop_status_bonus"), tr("troop_status_bonus"));
    addColumns(bonusesOf(*sides.own), bonusesOf(*sides.other));
}

void MailCombatResultSprite::addPortrait(const CombatArmyResult& army, bool isCaptured, Point centre) {
    // An army may have no player; the face is then created with a null hero and still takes up its
    // place.
    Hero* hero = army.getPlayer() ? army.getPlayer()->getCurrentHero() : nullptr;
    HeroFaceSprite::create(hero, ui::shapeOf(this, "frame_face.png", centre, 0.45f), getPriority(), this);
    if (isCaptured) ui::icon(this, "text_captured.png", centre, 0.4f);
}

void MailCombatResultSprite::addBars(const std::string& own, const std::string& other) {
    const float y = nextRow(kBarRow);
    addBar(own, kLeftColumn, y);
    addBar(other, kRightColumn, y);
}

void MailCombatResultSprite::addColumns(const Lines& own, const Lines& other) {
    // Runs to the longer list, so rows stay level and the shorter column simply ends early.
    for (size_t line = 0; line < std::max(own.size(), other.size()); ++line) {
        const float y = nextRow(kLineHeight);
        if (line < own.size()) addText(own[line], {kLeftColumn, y, kColumnWidth, kLineHeight}, HAlign::Left);
        if (line < other.size()) addText(other[line], {kRightColumn, y, kColumnWidth, kLineHeight}, HAlign::Left);
    }
}

// Scouting

MailReconResultSprite* MailReconResultSprite::create(const ReconResult& result, const Rect& bounds, float fontSize,
                                                     Node* parent) {
    return layOut<MailReconResultSprite>(result, bounds, fontSize, parent);
}

void MailReconResultSprite::write(const ReconResult& result) {
    addParagraph(formatText("%s (%s)", Player::nicknameOf(result.getPlayer()), placeOf(result)));
    addHeading("resource");
    addRewards(result.getRewardArray(), 0.08f);
    addSection("city_defence_troop", result.getSelfTroopArray(), false);
    addSection("city_defence_trap", result.getSelfTrapArray(), false);
    // Reinforcements are the one section whose units are shown with names.
    addSection("reinforcement", result.getReinforcementArray(), true);
}

void MailReconResultSprite::addHeading(const char* key) {
    // Centring the bar at half its width sets it flush with the left edge.
    addBar(tr(key), kColumnWidth / 2, nextRow(kBarRow));
}

void MailReconResultSprite::addSection(const char* key, const std::vector<Ref<TroopMarchUnit>>& units,
                                       bool showsNames) {
    // The heading and the total appear even when there are no units.
    addHeading(key);
    addText(ui::captioned("size", TroopMarchUnit::getTotalAmount(units)), {0.5f, nextRow(kLineHeight), 1, kLineHeight},
            HAlign::Left);
    float y = 0;
    for (size_t index = 0; index < units.size(); ++index) {
        const bool startsRow = index % 2 == 0;
        // Two units share a row: an even index opens it and the odd one after it reuses y. The
        // 0.41 leaves 0.01 between sprites 0.4 high, and with an odd count the last right-hand
        // place stays empty.
        if (startsRow) y = nextRow(0.41f);
        ReconUnitSprite::create(units[index], showsNames, {startsRow ? kLeftColumn : kRightColumn, y, 0.5f, 0.4f},
                                this);
    }
    skip(0.03f);
}
