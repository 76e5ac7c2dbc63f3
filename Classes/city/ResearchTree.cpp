/*
 * Fills the research tree with one sprite for each box that has a research, and shows the player's
 * level on it. A tap on a sprite leads to the level-up popup, or to the detail popup once the last
 * level is reached. The detail popup reuses the same sprite as a plain picture, by giving it no
 * academy.
 */
#include "city/ResearchTree.h"

#include "city/BuildingLevelUpPopupLayer.h"
#include "city/CityUi.h"
#include "data/city/Research.h"
#include "shell/Requests.h"
#include "shell/widgets/FramedIcon.h"

// A box

ResearchSprite::ResearchSprite(Research* research, YkPopupLayer* academy) : m_research(research), m_academy(academy) {}

bool ResearchSprite::init() {
    // Without an academy the callback is null, so touchCallback() can use m_academy unchecked.
    build(m_research->getImageName(), m_academy ? MenuCallback([this] { touchCallback(); }) : nullptr);
    updateByData();
    return true;
}

int ResearchSprite::getLevelMax() const {
    return static_cast<int>(m_research->getLevelArray().size());
}

void ResearchSprite::updateByData() {
    showLevel(ownResearchLevel(m_research->getId()), getLevelMax(), m_research->isUnlocked());
}

void ResearchSprite::touchCallback() {
    const int id = m_research->getId();
    // With ten entries in the level array, level 10 opens the detail popup and level 9 still goes
    // on to the level-up popup.
    if (ownResearchLevel(id) >= getLevelMax()) return showPopup(ResearchDetailPopupLayer::create(m_research));
    m_academy->showNextPopupLayer(BuildingLevelUpPopupLayer::createForResearch(id), PopupMode::StepAside);
}

// The tree

void ResearchContainer::setResearchGroup(ResearchGroup group) {
    // A group without a graph leaves the tree that is already shown in place.
    if (const auto* tree = ResearchGraphCache::getInstance()->getGraphArrayByGroup(group))
        setTree(*tree, FramedIcon::kPlainFrame);
}

Node* ResearchContainer::addBox(const TreeBox& box, const Rect& bounds, YkNode* tree) {
    // The cast is unchecked, so the trees given to setTree() must consist of ResearchGraphResearch
    // boxes. A box without a research yields null and gets no sprite.
    Research* research = static_cast<const ResearchGraphResearch&>(box).getResearch();
    return research ? ui::add<ResearchSprite>(tree, bounds, research, m_academy) : nullptr;
}

// The detail

namespace {

/// Null if the player's level of the research grants nothing.
const Effect* firstCurrentEffect(const Research& research) {
    const ResearchData* record = ownPlayer()->getResearchData(research.getId());
    const ResearchLevel* level = record ? record->getCurrentResearchLevel() : nullptr;
    // The pointer belongs to the level's effect array, so it must not be kept beyond the use of
    // that level.
    return level && !level->getEffectArray().empty() ? level->getEffectArray().front().get() : nullptr;
}

} // namespace

ResearchDetailPopupLayer::ResearchDetailPopupLayer(Research* research) : m_research(research) {
    setAnimationType(PopupAnimation::Pop);
}

void ResearchDetailPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = 0.6f * getScreenRatioFactor();
    ui::panel(this, ui::kPopupSkin, {0.5f, 0.5f, width, 0.5f});
    createCloseButton(width, 0.5f);
    ui::titleBand(this, m_research->getName(), {0.5f, 0.68f});
    const float inner = city::kInnerWidth * width;
    const float left = 0.5f - inner / 2;
    const float iconWidth = ui::widthOf(this, FramedIcon::kPlainFrame, 0.175f);
    ui::add<ResearchSprite>(this, ui::fromLeft(left, 0.52f, iconWidth, 0.175f), m_research.get(), nullptr);

    const Effect* effect = firstCurrentEffect(*m_research);
    // Without an effect the popup ends here, with its title and icon but none of the texts below.
    if (!effect) return;
    // The title is set 1.2 icon widths in from the left edge, which leaves a gap of 0.2 icon
    // widths beside the icon.
    ui::label(this, effect->getTitle(), 0.042f, ui::fromRight(1 - left, 0.52f, inner - 1.2f * iconWidth, 0.175f),
              {.color = ui::kGold, .align = HAlign::Left});
    ui::label(this, ui::captioned("current", effect->getTitleRight()), 0.04f,
              ui::fromLeft(left, 0.35f, inner / 2, 0.08f), {.align = HAlign::Left});
    // The text is fixed at "max" because touchCallback() opens this popup at the last level, where
    // no next one exists.
    ui::label(this, ui::captioned("next_level", tr("max")), 0.04f, ui::fromRight(1 - left, 0.35f, inner / 2, 0.08f),
              {.align = HAlign::Right});
}
