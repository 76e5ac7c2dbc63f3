/*
 * Shows one upgrade step of a building or a research and sends the request to start it. Both kinds
 * share the layout: findSubject() reduces them to a name, a level and two level entries, from
 * which initAsSubLayer() fills the sections once. After that, updateByData() only recolours the
 * prerequisites. findStanding() is recorded as the page is built and compared again after a
 * sign-in, to tell whether the page still fits. A tap sends the request, and
 * onReceiveNetResponse() closes the popup on success or shows the reason for a refusal.
 */
#include "city/BuildingLevelUpPopupLayer.h"

#include "city/CityUi.h"
#include "data/orders/CityOrders.h"
#include "data/player/Cost.h"
#include "data/text/Phrases.h"
#include "protocol/building/ProtocolBuildingLevelUp.h"
#include "protocol/building/ProtocolResearchLevelUp.h"
#include "shell/Requests.h"
#include "shell/help/FeatureTipLayer.h"
#include "shell/widgets/CostSprite.h"

namespace {

constexpr float kLineHeight = 0.0684f;
constexpr float kLineFontSize = 0.03762f;
// One point for each 6 seconds: a duration of 60000 ms earns 10 points.
constexpr int64_t kMillisPerScorePoint = 6000;
constexpr ui::Ink kInk{.color = ui::kBrown, .align = HAlign::Left};

} // namespace

BuildingLevelUpPopupLayer* BuildingLevelUpPopupLayer::createForBuilding(BuildingId id) {
    // The id is kept as a plain int so that both modes can share m_id. Wherever it is used for a
    // building it must be cast back, and only after m_mode has been checked.
    return makeTemporary<BuildingLevelUpPopupLayer>(Mode::Building, static_cast<int>(id));
}

BuildingLevelUpPopupLayer* BuildingLevelUpPopupLayer::createForResearch(int id) {
    return makeTemporary<BuildingLevelUpPopupLayer>(Mode::Research, id);
}

BuildingLevelUpPopupLayer::BuildingLevelUpPopupLayer(Mode mode, int id) : m_mode(mode), m_id(id) {
    setTag(kTag);
}

std::string BuildingLevelUpPopupLayer::getHelpFileName() const {
    return m_mode == Mode::Building ? "building_level_up.hlp" : "research_level_up.hlp";
}

void BuildingLevelUpPopupLayer::onEnterEnd() {
    FeatureTipLayer::showIfDue(kTag, m_id);
}

BuildingLevelUpPopupLayer::Subject BuildingLevelUpPopupLayer::findSubject() const {
    // Generic because building and research definitions are different types that offer the same
    // getters. A null definition gives an empty Subject, whose null `next` makes initAsSubLayer()
    // stop before it reads any level data.
    const auto describe = [](const auto* definition, int level) -> Subject {
        if (!definition) return {};
        const auto& levels = definition->getLevelArray();
        // Levels count from 1 but the array from 0, so the same number finds both entries. At
        // level 3 of 5, `current` is the third entry and `next` is the one at index 3, the fourth.
        // At level 0 there is no current entry, and at level 5 no next one.
        return {definition->getName(), level, Utils::entryNumbered(levels, level), Utils::elementOrZero(levels, level)};
    };
    if (m_mode == Mode::Research)
        return describe(ResearchCache::getInstance()->getResearch(m_id), ownResearchLevel(m_id));
    const auto id = static_cast<BuildingId>(m_id);
    return describe(BuildingCache::getInstance()->getBuilding(id), ownBuildingLevel(id));
}

BuildingLevelUpPopupLayer::Standing BuildingLevelUpPopupLayer::findStanding() const {
    const Player* player = ownPlayer();
    if (m_mode == Mode::Building) {
        const auto id = static_cast<BuildingId>(m_id);
        return {ownBuildingLevel(id), player->getPendingOrder(OrderType::Building, id) != nullptr};
    }
    // Orders of other types fail the cast and are passed over, as are research orders that hold no
    // research.
    const bool isUnderWay = std::ranges::any_of(player->getPendingOrderArray(), [this](const PendingOrder* order) {
        const auto* research = dynamic_cast<const PendingOrderResearch*>(order);
        return research && research->getResearch() && research->getResearch()->getId() == m_id;
    });
    return {ownResearchLevel(m_id), isUnderWay};
}

/// The popup shows the costs of one level. Once that level is under way or built, a tap would ask for the next.
ValdrunePopupLayer::Renewal BuildingLevelUpPopupLayer::renewAfterSignIn() {
    return findStanding() == m_shown ? Renewal::Stays : Renewal::Closes;
}

// Layout

void BuildingLevelUpPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    // Must be taken together with the contents below, since renewAfterSignIn() compares against it
    // to judge whether they are out of date.
    m_shown = findStanding();
    const Subject subject = findSubject();
    // The title names the level to be reached, so a building at level 3 is headed with 4.
    const std::string title = nameWithLevel(subject.name, int64_t{subject.level} + 1);
    const float width = city::addTitledPanel(this, title, "bg_popup_10.png");
    m_innerWidth = 0.9f * width;
    // The text starts a little inside the boxes. With a panel 0.8 wide, the boxes begin at 0.14
    // and the text at 0.18.
    m_textLeft = 0.5f - 0.4f * width;

    addSection("level_up_requirement", 0.7695f, 0.6127f, 0.2336f);
    addSection("level_up_result", 0.4559f, 0.3067f, 0.2184f);
    // At the last level the popup keeps its title and two empty sections, without a button.
    if (!subject.next) return;
    addRequirements(*subject.next);
    addResults(*subject.next, subject.current);
    addBottomRow(*subject.next, subject.level == 0);
    // Has to follow addRequirements(), which fills the list of lines that this call colours.
    updateByData();
}

void BuildingLevelUpPopupLayer::addSection(const char* key, float headerY, float boxY, float boxHeight) {
    ui::label(this, tr(key), 0.04f, {0.5f, headerY, m_innerWidth, 0.08f}, kInk);
    ui::panel(this, city::kParchmentSkin, {0.5f, boxY, m_innerWidth, boxHeight});
}

void BuildingLevelUpPopupLayer::addRequirements(const UpgradeLevel& next) {
    constexpr float kCostHeight = 0.076f;
    const float columnWidth = 0.5f - m_textLeft;
    // `top` is the lower edge of the row last begun. It starts half a row above 0.6849, so that
    // the first row, one height further down, is centred on exactly that value.
    float top = 0.6849f + kCostHeight / 2;

    bool startsRow = true;
    // Costs fill two columns, left then right, and `top` moves only when a row begins. Three costs
    // thus take two rows, centred at 0.6849 and 0.6089, and the prerequisites continue right below
    // the second.
    for (const Cost* cost : next.getCostArray()) {
        if (startsRow) top -= kCostHeight;
        const Rect bounds =
            ui::fromLeft(startsRow ? m_textLeft : 0.5f, top + kCostHeight / 2, columnWidth, kCostHeight);
        CostSprite::create(cost->getFinalStatus(), cost->getFinalAmount(), HAlign::Left, PlusMode::WhenShort, bounds,
                           getPriority(), this)
            ->setTextColor(ui::kBrown);
        startsRow = !startsRow;
    }
    for (BuildingPrerequisiteGroup* group : next.getPrerequisiteGroupArray()) {
        const Rect bounds(0.5f, top - kLineHeight / 2, 2 * columnWidth, kLineHeight);
        m_prerequisites.push_back(ui::label(this, group->getText(), kLineFontSize, bounds, kInk));
        m_prerequisites.back()->setUserObject(group);
        top -= kLineHeight;
    }
}

void BuildingLevelUpPopupLayer::addResults(const UpgradeLevel& next, const UpgradeLevel* current) {
    float y = 0.3751f;
    for (const Effect* effect : next.getEffectArray()) {
        const Effect* before = current ? current->getEffectLike(effect) : nullptr;
        // An effect that the current level lacks counts as 0 before. Going from 10 to 10 is left
        // out and from 10 to 15 is listed. `y` moves only for listed effects, so the skipped ones
        // leave no gaps.
        if (effect->getParam() == (before ? before->getParam() : 0)) continue;
        addResultLine(*effect, before, y);
        y -= kLineHeight;
    }
}

void BuildingLevelUpPopupLayer::addResultLine(const Effect& effect, const Effect* before, float y) {
    const std::string text = effect.getTitleLeft(before);
    // The cap keeps a long title from taking the space of the arrow and the new value to its
    // right.
    const float textWidth = std::min(Utils::getTextWidth(text, kLineFontSize, kLineHeight, this), 0.65f * m_innerWidth);
    ui::label(this, text, kLineFontSize, ui::fromLeft(m_textLeft, y, textWidth, kLineHeight), kInk);

    const float left = m_textLeft + textWidth + 0.005f;
    // The line ends as far from the right edge of the screen as the text begins from the left.
    const Rect rest = ui::fromLeft(left, y, 1 - m_textLeft - left, 0.8f * kLineHeight);
    city::addIconText(this, "tag_arrow_left.png", kLineFontSize, rest, ui::kBrown)->setString(effect.getTitleRight());
}

void BuildingLevelUpPopupLayer::addBottomRow(const UpgradeLevel& next, bool isFirstLevel) {
    constexpr float kY = 0.1395f;
    constexpr float kHeight = 0.1f;
    const bool isBuilding = m_mode == Mode::Building;
    const float left = 0.5f - m_innerWidth / 2;
    const float buttonWidth = city::buttonWidth(this, kHeight);
    const char* verb = !isFirstLevel ? "upgrade" : isBuilding ? "build" : "research";
    city::addButton(this, verb, {1 - left - buttonWidth / 2, kY}, kHeight, [this] { buildTouchCallback(); });

    // What the button leaves of the row is divided into 0.4 for the score and 0.58 for the time,
    // with 0.02 between them. An inner width of 0.72 and a button of 0.2 leave 0.51.
    const float room = m_innerWidth - buttonWidth - 0.01f;
    const std::string time = ui::captioned(isBuilding ? "build_time" : "research_time", clockText(next.getDuration()));
    ui::label(this, time, 0.04f, ui::fromRight(left + room, kY, 0.58f * room, 0.07f),
              {.color = ui::kBrown, .align = HAlign::Right});
    ui::label(this, tr("earn_score", next.getDuration() / kMillisPerScorePoint), 0.04f,
              ui::fromLeft(left, kY, 0.4f * room, 0.07f), kInk);
}

void BuildingLevelUpPopupLayer::updateByData() {
    ValdrunePopupLayer::updateByData();
    for (YkLabelTTF* line : m_prerequisites) {
        const auto* group = static_cast<BuildingPrerequisiteGroup*>(line->getUserObject());
        // Colour is the only sign of an unmet prerequisite; the button is not disabled by it.
        line->setColor(group->isQualified() ? ui::kBrown : colors::kRed);
    }
}

// Starting

void BuildingLevelUpPopupLayer::buildTouchCallback() {
    if (m_mode == Mode::Research) {
        // The record is looked up at the moment of the tap, and without one nothing is sent.
        if (ResearchData* research = ownPlayer()->getResearchData(m_id)) sendRequest<ProtocolResearchLevelUp>(research);
    } else if (BuildingData* building = ownPlayer()->getBuildingData(static_cast<BuildingId>(m_id))) {
        sendRequest<ProtocolBuildingLevelUp>(building);
    }
}

bool BuildingLevelUpPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (ValdrunePopupLayer::onReceiveNetResponse(reply)) return true;
    // The kind is taken from the reply and not from m_mode, so sound and messages match the
    // request that was answered.
    const bool isBuilding = reply->getID() == MessageId::BuildingLevelUp;
    if (!isBuilding && reply->getID() != MessageId::ResearchLevelUp) return false;

    if (reply->succeeded()) {
        Yk::sharedYk()->playSound(isBuilding ? "start_build_building.mp3" : "start_research.mp3");
        backCallback();
        return false; // the city shows the new order
    }
    if (isBuilding) {
        toastFailure(reply, {{Reason::Full, "build_queue_full"},
                             {Reason::Limit, "building_level_reach_max"},
                             {Reason::NoRight, "build_prerequisite_not_meet"},
                             {Reason::NotEnough, "build_not_enough_resource"}});
    } else {
        toastFailure(reply, {{Reason::Full, "research_queue_full"},
                             {Reason::Limit, "research_level_reaches_max"},
                             {Reason::NoRight, "research_prerequisite_not_meet"},
                             {Reason::NotEnough, "research_not_enough_resource"}});
    }
    // A refusal ends here and leaves the popup open.
    return true;
}
