/*
 * Shows the skill tree above the hero's unspent points and a reset button. The tree container
 * turns each box of the skill graph into a touchable `HeroSkillSprite`, which opens that skill's
 * detail. A reset is only asked about here: the question goes out under `kTagResetQuestion`, and
 * nothing is sent from this page.
 */
#include "items/profile/PlayerHeroSkillPage.h"

#include "data/GameData.h"
#include "data/hero/Hero.h"
#include "data/hero/HeroSkillGraph.h"
#include "items/profile/HeroSkillDetailPopupLayer.h"
#include "protocol/Blocks.h"
#include "shell/Forms.h"
#include "shell/Requests.h"

namespace {

class PlayerHeroSkillContainer final : public TreeView {
public:
    bool init() override {
        setTree(HeroSkillGraphCache::getInstance()->getGraphArray(), "bg_hero_skill_0.png");
        return true;
    }

private:
    Node* addBox(const TreeBox& box, const Rect& bounds, YkNode* tree) override {
        // The cast is unchecked, so the graph array may hold only `HeroSkillGraphSkill` boxes. A
        // box without a skill gets no node.
        HeroSkill* skill = static_cast<const HeroSkillGraphSkill&>(box).getHeroSkill();
        return skill ? ui::add<HeroSkillSprite>(tree, bounds, skill, true) : nullptr;
    }
};

} // namespace

PlayerHeroSkillPage* PlayerHeroSkillPage::create(const Rect& bounds, int touchPriority, Node* parent) {
    return ui::add<PlayerHeroSkillPage>({parent, touchPriority}, bounds);
}

bool PlayerHeroSkillPage::init() {
    constexpr float kFootY = 0.1f;
    setTag(kTag);
    ui::titleBand(this, tr("skill"), {0.5f, 0.915f}, 0.08f);
    ui::add<PlayerHeroSkillContainer>(this, {0.5f, 0.515f, 0.9f, 0.62f});
    m_points = ui::label(this, "", 0.044f, ui::fromLeft(0.07f, kFootY, 0.6f, 0.09f),
                         {.color = ui::kGold, .align = HAlign::Left});
    ui::whiteButton(this, "bg_button_7.png", tr("reset"), {0.83f, kFootY}, 0.095f, [this] { resetTouchCallback(); });
    updateByData();
    return true;
}

void PlayerHeroSkillPage::updateByData() {
    YkNode::updateByData();
    const Hero* hero = ownPlayer()->getCurrentHero();
    m_points->setString(tr("current_skill_point", hero ? hero->getSkillPoint() : 0));
}

void PlayerHeroSkillPage::resetTouchCallback() {
    const Hero* hero = ownPlayer()->getCurrentHero();
    // With no hero, or nothing learned, there is nothing to refund, so the player is not asked to
    // pay.
    if (!hero || hero->getSkillDataArray().empty()) return;
    // The price depends on the hero's level, and is shown beside the gold held.
    const int cost = Utils::entryNumbered(GameData::getInstance()->getHeroSkillResetCost(), hero->getLevel());
    askQuestion(tr("reset_skill_point_prompt", cost, ownPlayer()->getGold()), kTagResetQuestion);
}
