/*
 * Draws two ranking popups, one for players or alliances in a random event and one for players in
 * the global event. A shared table base draws the rank, portrait, level and name, and leaves the
 * score to its subclasses. Ranks come from the order of the list passed to the popup, so nothing
 * is sorted here. The global popup adds the player's own score below the table.
 */
#include "items/progress/EventRankings.h"

#include "data/GameData.h"
#include "data/hero/Hero.h"
#include "data/progress/Event.h"
#include "data/social/Alliance.h"
#include "protocol/Blocks.h"
#include "shell/Rows.h"
#include "shell/widgets/AllianceFaceSprite.h"
#include "shell/widgets/FramedIcon.h"
#include "shell/widgets/HeroFaceSprite.h"
#include "shell/widgets/RewardLineSprite.h"
#include "shell/widgets/VipMark.h"

namespace {

constexpr int kMedalCount = 3;

std::string medalImage(int index) {
    return strFormat("char_map_blue_high_%d.png", index);
}

// Both popups declare the medal images through this, matching the indexes 0 to 2 that addRank
// uses.
void declareMedals(YkLayer* layer) {
    for (int index = 0; index < kMedalCount; ++index) layer->addUsedImageName(medalImage(index));
}

/// A row is the rank, the portrait, level and name, and under them the score. It is drawn afresh for each entry.
class RankTableView : public YkTableView {
protected:
    // Called last for each row, after the paper, rank and portrait are in place. The entry is the
    // same object the row was drawn from.
    virtual void addScore(Node* cell, Object* entry) = 0;

    // The portrait is 0.82 of the row high, and its width follows from the plain frame's shape at
    // that height. textLeft builds on this width, so the text moves along if the portrait's size
    // changes.
    static Rect portraitBounds(const Node* cell) {
        return ui::fromLeft(0.13f, 0.5f, ui::widthOf(cell, FramedIcon::kPlainFrame, 0.82f), 0.82f);
    }
    static float textLeft(const Node* cell) { return 0.15f + portraitBounds(cell).width; }

    static void addScoreText(Node* cell, const std::string& text, float width) {
        ui::label(cell, text, 0.18f, ui::fromLeft(textLeft(cell), 0.3f, width, 0.36f),
                  {.color = ui::kMoss, .align = HAlign::Left});
    }

private:
    // A cell may have held another entry, and this table creates its parts here and not in
    // initCell, so the old ones are removed first. The casts pick the player or alliance layout by
    // the entry's real type.
    void updateCellSelf(TableViewCell* cell, Object* entry) final {
        cell->removeAllChildren();
        rows::addPaper(cell, rows::kPaper, 0.98f);
        addRank(cell, indexOf(entry));
        if (auto* player = dynamic_cast<Player*>(entry)) addPlayer(cell, *player);
        if (auto* alliance = dynamic_cast<Alliance*>(entry)) addAlliance(cell, alliance);
        addScore(cell, entry);
    }

    static void addRank(Node* cell, int index) {
        // The first three rows get a medal and later ones a number: index 2 shows the third medal,
        // index 3 the digits 4.
        if (index < kMedalCount) {
            ui::icon(cell, medalImage(index), {0.07f, 0.5f}, 0.62f);
        } else {
            ui::digits(cell, ui::kBlueDigits, index + 1, {0.07f, 0.5f, 0.12f, 0.36f});
        }
    }

    void addPlayer(Node* cell, const Player& player) const {
        Hero* hero = player.getCurrentHero();
        HeroFaceSprite::create(hero, portraitBounds(cell), getPriority(), cell);
        // A player may have no current hero; the level is then shown as 0.
        const Node* name = addLevelAndName(cell, hero ? hero->getLevel() : 0, player.getNickName());
        // The mark is placed in relation to the name's label, which is why addLevelAndName returns
        // it.
        VipMark::create(0.24f, cell)->show(player, *name);
    }

    void addAlliance(Node* cell, Alliance* alliance) const {
        AllianceFaceSprite::create(alliance, portraitBounds(cell), getPriority(), cell);
        addLevelAndName(cell, alliance->getLevel(), alliance->getName());
    }

    /// Returns the name's label.
    static Node* addLevelAndName(Node* cell, int level, const std::string& name) {
        // Position and width are left at zero because both labels are set by their left edges
        // below.
        constexpr Rect kLine{0, 0.7f, 0, 0.32f};
        Node* levelLabel = ui::label(cell, strFormat("Lv%d ", level), 0.2f, kLine, {.color = ui::kMoss});
        // textLeft is a fraction of the row, while setLeft works in the cell's own units, hence
        // the factor.
        ui::setLeft(levelLabel, textLeft(cell) * cell->getContentSize().width);
        Node* nameLabel = ui::label(cell, name, 0.2f, kLine, {.color = ui::kBrown});
        // The name starts where the level text ends, so it shifts with the number of digits; the
        // space after the level keeps them apart. The level must be placed first.
        ui::setLeft(nameLabel, levelLabel->getBoundingBox().right());
        return nameLabel;
    }
};

class RandomEventRankTableView final : public RankTableView {
    void addScore(Node* cell, Object* entry) override {
        if (const auto* player = dynamic_cast<Player*>(entry)) addScoreAndRewards(cell, *player);
        if (const auto* alliance = dynamic_cast<Alliance*>(entry)) addScoreAndRewards(cell, *alliance);
    }

    // The parameter is generic so that one body serves both Player and Alliance, which offer the
    // same two getters for random events.
    void addScoreAndRewards(Node* cell, const auto& contender) {
        constexpr float kScoreWidth = 0.26f;
        addScoreText(cell, formatText("%lld %s", contender.getRandomEventProgress(), tr("score")), kScoreWidth);
        // The rewards fill the rest of the row up to 0.98. If the text starts at 0.3, the score
        // ends at 0.56, and the rewards start at 0.58 and are 0.4 wide.
        const float left = textLeft(cell) + kScoreWidth + 0.02f;
        RewardLineSprite::create(ui::fromLeft(left, 0.3f, 0.98f - left, 0.44f), getPriority(), cell)
            ->setRewardArray(contender.getRandomEventRewardArray());
    }
};

class GlobalEventRankTableView final : public RankTableView {
    void addScore(Node* cell, Object* entry) override {
        // The cast needs no check, as GlobalEventRankListPopupLayer fills this table from a list
        // of players.
        const int64_t score = static_cast<Player*>(entry)->getGlobalEventProgress();
        addScoreText(cell, ui::captioned("global_event_progress", score), 0.65f);
    }
};

} // namespace

RankEventRankListPopupLayer* RankEventRankListPopupLayer::create(Event* event, const std::vector<Ref<Object>>& ranks) {
    return makeTemporary<RankEventRankListPopupLayer>(event, ranks);
}

RankEventRankListPopupLayer::RankEventRankListPopupLayer(Event* event, std::vector<Ref<Object>> ranks)
    : m_event(event), m_ranks(std::move(ranks)) {
    setTag(kTag);
    // Portrait ids run from 0 to the maximum inclusive. They are declared here because the ranking
    // may contain alliances.
    for (int id = 0; id <= GameData::getInstance()->getAlliancePortraitIdMax(); ++id)
        addUsedImageName(strFormat("face_alliance_%d.png", id));
    declareMedals(this);
}

void RankEventRankListPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = ui::titledPanel(this, tr("rank"), 0.8f);
    // The table is not kept in a member, since the ranking is set once and not changed while the
    // popup is open.
    ui::table<RandomEventRankTableView>(this, rows::tableBounds(width), {.rowsInView = 4})->setDataArray(m_ranks);
}

Event* RankEventRankListPopupLayer::getEvent() const {
    return m_event;
}

GlobalEventRankListPopupLayer* GlobalEventRankListPopupLayer::create(const std::vector<Ref<Player>>& ranks) {
    return makeTemporary<GlobalEventRankListPopupLayer>(ranks);
}

GlobalEventRankListPopupLayer::GlobalEventRankListPopupLayer(std::vector<Ref<Player>> ranks)
    : m_ranks(std::move(ranks)) {
    setTag(kTag);
    declareMedals(this);
}

void GlobalEventRankListPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    // The reduced width is shared by the table and the line with the player's own score. The table
    // ends higher up to leave room for that line.
    const float width = 0.93f * ui::titledPanel(this, tr("rank"), 0.8f);
    ui::table<GlobalEventRankTableView>(this, {0.5f, 0.485f, width, 0.67f}, {.rowsInView = 3.7f})
        ->setDataArray(m_ranks);

    // The own score comes from the player's data and not from the ranking, so it appears even when
    // the player is not in the list.
    const std::string ownScore =
        formatText("%s:%lld", tr("my", tr("global_event_progress")), ownPlayer()->getGlobalEventProgress());
    ui::label(this, ownScore, 0.038f, {0.5f, 0.11f, width, 0.065f}, {.color = ui::kSand});
}
