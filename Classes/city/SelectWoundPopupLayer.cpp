/*
 * Lets the player pick with a slider how many wounded of one troop to heal, and shows what the
 * whole selection would then cost. The slider changes a draft row that stands in for the real one
 * in a copy of the list, so the cost covers the other troops too. The real row is written when
 * "ok" is tapped; closing the popup in another way leaves it unchanged.
 */
#include "city/SelectWoundPopupLayer.h"

#include "city/CityUi.h"
#include "data/Arithmetic.h"
#include "data/troops/TroopCache.h"
#include "data/troops/TroopData.h"
#include "shell/Forms.h"
#include "shell/Requests.h"
#include "shell/widgets/CostSprite.h"
#include "shell/widgets/FramedIcon.h"
#include "yk/ui/YkSlider.h"

namespace {

constexpr int kHealResources[] = {Status::Food, Status::Ore, Status::Silver};

// Adds up the training cost of the selected troops in one resource, then takes the healing share
// of the sum. For example, 30 troops at 20 food each make 600, and a ratio of 500 per mille turns
// that into 300. The sum and product saturate, so huge amounts stop at the limit instead of
// wrapping round.
int64_t healCost(const HospitalRows& selection, int status) {
    int64_t training = 0;
    for (const HospitalParam* row : selection) {
        for (const Cost* cost : row->getTroop()->getCostArray()) {
            if (cost->getType() == CostType::Resource && cost->getFinalStatus() == status)
                training = saturatedSum(training, saturatedProduct(cost->getFinalAmount(), row->getAmount()));
        }
    }
    return scaled(training, TroopCache::getInstance()->getHealCostRatio(), kPerMille);
}

} // namespace

int woundedOf(const Troop& troop) {
    const TroopData* record = ownPlayer()->getTroopData(troop.getId());
    // A troop without a record counts as none wounded, and so does a negative number.
    return record ? std::max(record->getWounded(), 0) : 0;
}

// The cost

bool HealCostSprite::init() {
    // Slots run by rows: 0 is top left, 1 top right, 2 bottom left and 3 bottom right.
    const auto place = [](size_t index) {
        return Rect{index % 2 == 0 ? 0.25f : 0.75f, index < 2 ? 0.75f : 0.25f, 0.5f, 0.4f};
    };
    ui::label(this, tr("heal_cost"), 0.24f, place(0), {.color = m_headingColor});
    for (const int status : kHealResources) {
        // Slot 0 holds the heading, so the first resource goes to slot 1. The sprites keep the
        // order of kHealResources, on which show() relies to match them by index.
        const Rect bounds = place(m_costs.size() + 1);
        m_costs.push_back(
            CostSprite::create(status, 0, HAlign::Center, PlusMode::WhenShort, bounds, getPriority(), this));
        m_costs.back()->setTextColor(colors::kWhite);
    }
    return true;
}

void HealCostSprite::show(const HospitalRows& selection) {
    for (size_t index = 0; index < m_costs.size(); ++index)
        m_costs[index]->setNum(healCost(selection, kHealResources[index]));
}

// The popup

SelectWoundPopupLayer::SelectWoundPopupLayer(HospitalRows rows, HospitalParam* row)
    : m_row(row), m_draft(makeRef<HospitalParam>(row->getTroop())), m_preview(std::move(rows)),
      m_wounded(woundedOf(*row->getTroop())) {
    setAnimationType(PopupAnimation::Pop);
    // The match is by object, not by troop, so the row must be an element of the list; otherwise
    // the preview would not follow the slider.
    std::replace(m_preview.begin(), m_preview.end(), m_row, m_draft);
}

void SelectWoundPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = ui::plainPanel(this, 0.55f, 0.66f);
    const float left = 0.5f - 0.43f * width;
    const Troop* troop = m_row->getTroop();
    ui::titleBand(this, troop->getName(), {0.5f, 0.765f});
    const float iconWidth = ui::widthOf(this, FramedIcon::kPlainFrame, 0.16f);
    FramedIcon::create(troop->getImage(), ui::fromLeft(left, 0.615f, iconWidth, 0.16f), this);

    const float room = 0.86f * width - 1.4f * iconWidth;
    m_amount = ui::label(this, "", 0.038f, ui::fromRight(1 - left, 0.66f, room, 0.07f));
    m_slider = ui::amountSlider(this, ui::fromRight(1 - left, 0.58f, room, 0.056f));
    m_cost = ui::add<HealCostSprite>(this, {0.5f, 0.425f, 0.94f * width, 0.16f}, colors::kWhite);
    ui::buttonPair(this, width, 0.26f, {"max", [this] { maxTouchCallback(); }}, {"ok", [this] { okTouchCallback(); }});

    // Attached after the label and the cost exist, since the callback writes to both, and before
    // the slider is set, so that setting it can fill them. The maximum precedes the value, which
    // thus meets its final range.
    m_slider->addValueChangedCallback([this] { sliderChangeCallback(); });
    m_slider->setMaximumValue(static_cast<float>(m_wounded));
    m_slider->setValue(static_cast<float>(m_row->getAmount()));
}

void SelectWoundPopupLayer::sliderChangeCallback() {
    // The cast drops the fraction, so a slider at 7.9 chooses 7 troops.
    const auto chosen = static_cast<int64_t>(m_slider->getValue());
    m_draft->setAmount(static_cast<int>(std::clamp<int64_t>(chosen, 0, m_wounded)));
    m_amount->setString(city::shareText("heal_num", m_draft->getAmount(), m_wounded));
    m_cost->show(m_preview);
}

void SelectWoundPopupLayer::maxTouchCallback() {
    // Moves just the slider; the draft, the label and the cost follow through
    // sliderChangeCallback().
    m_slider->setValue(m_slider->getMaximumValue());
}

void SelectWoundPopupLayer::okTouchCallback() {
    m_row->setAmount(m_draft->getAmount());
    refreshScene();
    backCallback();
}
