/*
 * Lets the player pick a number of idle workers with a slider and assign them to one building, or
 * call all workers back. The slider's value is the one piece of input: each change rewrites the
 * counts and yields as a preview, and nothing is sent until a button is tapped. The replies come
 * back through onReceiveNetResponse, which reports them, sets the slider to zero and refreshes the
 * scene. The labels and the slider must all be built before the first reset and refresh, which use
 * them unchecked.
 */
#include "city/MyCityWorkerPopupLayer.h"

#include "city/CityUi.h"
#include "city/WorkerKind.h"
#include "data/Arithmetic.h"
#include "data/city/Building.h"
#include "data/text/Phrases.h"
#include "protocol/building/ProtocolBuildingAssignWorker.h"
#include "protocol/building/ProtocolBuildingResetWorker.h"
#include "shell/Requests.h"
#include "shell/ValdruneMainLayer.h"
#include "shell/help/FeatureTipLayer.h"
#include "yk/ui/YkSlider.h"

namespace {

constexpr float kFontSize = 0.04f;
constexpr float kRowHeight = 0.08f;
constexpr float kButtonHeight = 0.1f;

/// Gold for every step of the cool-down that has begun.
int64_t paidResetCost(int64_t coolDown) {
    // The added step keeps the count above zero, so a wait shorter than one step still costs gold.
    // The product saturates, so a huge wait cannot wrap round to a small or negative price.
    const BuildingCache* table = BuildingCache::getInstance();
    const int64_t steps = scaled(coolDown, 1, table->getWorkerResetCostFactor()) + 1;
    return saturatedProduct(table->getWorkerResetCost(), steps);
}

} // namespace

// Kept by reference, not copied: the rows are compared with it by address, so it has to be the
// same object that WorkerKind::all() yields.
MyCityWorkerPopupLayer::MyCityWorkerPopupLayer(BuildingId id) : m_kind(WorkerKind::of(id)) {
    setTag(kTag);
}

void MyCityWorkerPopupLayer::onEnterEnd() {
    FeatureTipLayer::showIfDue(kTag, static_cast<int>(m_kind.building));
}

// Layout

void MyCityWorkerPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = 0.9f * city::addTitledPanel(this, Building::id2WorkerName(m_kind.building), "bg_popup_10.png");
    addTopRow(width);
    addKindRows(width);
    addSliderRow(width);
    // The slider gets its limit before the refresh, whose preview reads the chosen count from it.
    resetSlider();
    updateByData();
}

void MyCityWorkerPopupLayer::addTopRow(float width) {
    constexpr float kY = 0.735f;
    const float left = 0.5f - width / 2;
    const float buttonWidth = city::buttonWidth(this, kButtonHeight);
    // The two texts share what the button leaves. With a width of 0.8 and a button of 0.2, each
    // gets 0.3: the workers start at 0.1, the cool-down at 0.4, and the button takes 0.7 to 0.9.
    const float half = (width - buttonWidth) / 2;
    m_available =
        city::addIconText(this, "tag_worker.png", kFontSize, ui::fromLeft(left, kY, half, kRowHeight), ui::kBrown);
    m_coolDown = ui::label(this, "", 0.034f, ui::fromLeft(left + half, kY, half - 0.01f, 0.06f),
                           {.color = ui::kBrown, .align = HAlign::Right});
    city::addButton(this, "reset", {1 - left - buttonWidth / 2, kY}, kButtonHeight, [this] { resetTouchCallback(); });
}

void MyCityWorkerPopupLayer::addKindRows(float width) {
    ui::panel(this, city::kParchmentSkin, {0.5f, 0.44f, width, 0.45f});
    float y = 0.5975f;
    for (const WorkerKind& kind : WorkerKind::all()) {
        // Picks out the row of the building that this popup serves, the one that the slider
        // changes.
        const Color color = &kind == &m_kind ? ui::kMoss : ui::kBrown;
        const Rect count = ui::fromLeft(0.5f - 0.47f * width, y, 0.42f * width, kRowHeight);
        const Rect production = ui::fromRight(0.5f + 0.48f * width, y, 0.52f * width, kRowHeight);
        m_rows.push_back(
            {&kind, city::addIconText(this, kind.icon, kFontSize, count, color),
             city::addIconText(this, Player::status2ImageName(kind.product), kFontSize, production, color)});
        y -= 0.105f;
    }
}

void MyCityWorkerPopupLayer::addSliderRow(float width) {
    constexpr float kY = 0.1395f;
    const Rect track = ui::fromLeft(0.5f - 0.46f * width, kY, 0.45f * width, 0.05f);
    m_slider = ui::amountSlider(this, track);
    m_slider->addValueChangedCallback([this] { sliderChangeCallback(); });
    m_added = ui::label(this, "", kFontSize, ui::fromLeft(0.5f + 0.04f * width, kY, 0.22f * width, kRowHeight),
                        {.color = ui::kBrown, .align = HAlign::Left});
    const float x = 0.5f + (width - city::buttonWidth(this, kButtonHeight)) / 2;
    city::addButton(this, "ok", {x, kY}, kButtonHeight, [this] { okTouchCallback(); });
}

// Refreshing

void MyCityWorkerPopupLayer::resetSlider() {
    const auto limit = static_cast<float>(m_kind.getAssignable());
    m_slider->setMaximumValue(std::max(limit, 1.0f)); // a slider needs a range even when it may not move
    // The true limit. With no worker to assign, the track runs from 0 to 1, but the value has to
    // stay at 0.
    m_slider->setMaximumAllowedValue(limit);
    m_slider->setValue(0);
}

// The slider works in floats, so the value is rounded to whole workers: 2.6 counts as 3. Preview
// and request both take the number from here and so agree.
int MyCityWorkerPopupLayer::getChosenCount() const {
    return saturatedInt(std::llround(m_slider->getValue()));
}

void MyCityWorkerPopupLayer::sliderChangeCallback() {
    const int chosen = getChosenCount();
    for (const auto& [kind, count, production] : m_rows) {
        // Only this building's row gets the chosen workers on top; the others show what they have
        // now.
        const int extra = kind == &m_kind ? chosen : 0;
        count->setString(kind->getCountText(extra));
        production->setString(formatText("%s:+%s/h", tr("production"), Utils::Num2String(kind->getProduction(extra))));
    }
    m_added->setString(ui::captioned("add", chosen));
    // Widened before the subtraction, so it is done in 64 bits. With 20 idle workers and 5 chosen
    // it shows 15.
    m_available->setString(ui::captioned("available_worker", int64_t{ownPlayer()->getWorkerAvailable()} - chosen));
}

void MyCityWorkerPopupLayer::showCoolDown() {
    const int64_t remaining = ownPlayer()->getWorkerResetTimeRemain();
    m_coolDown->setVisible(remaining > 0);
    m_coolDown->setString(ui::captioned("cooldown", clockText(remaining)));
}

// Leaves the slider where the player has put it; its limit changes in resetSlider alone.
void MyCityWorkerPopupLayer::updateByData() {
    ValdrunePopupLayer::updateByData();
    sliderChangeCallback();
    showCoolDown();
}

// A tick redraws just the clock. The counts and yields wait for updateByData or a move of the
// slider.
void MyCityWorkerPopupLayer::updateByDataPeriod() {
    ValdrunePopupLayer::updateByDataPeriod();
    showCoolDown();
}

// Requests

void MyCityWorkerPopupLayer::okTouchCallback() {
    if (getChosenCount() >= 1) sendRequest<ProtocolBuildingAssignWorker>(m_kind.building, getChosenCount());
}

void MyCityWorkerPopupLayer::resetTouchCallback() {
    // With no worker at any building there is nothing to call back, so neither a question nor a
    // request goes out.
    if (std::ranges::none_of(WorkerKind::all(), &WorkerKind::getCount)) return;
    const int64_t coolDown = ownPlayer()->getWorkerResetTimeRemain();
    // During the cool-down a reset costs gold, so the price is put to the player first; the answer
    // arrives in onMessageLayerResult under this tag.
    if (coolDown > 0) return askQuestion(tr("worker_reset_prompt", paidResetCost(coolDown)), kTagPaidReset);
    sendRequest<ProtocolBuildingResetWorker>(true);
}

bool MyCityWorkerPopupLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    if (ValdrunePopupLayer::onMessageLayerResult(button, tag, userObject)) return true;
    if (tag != kTagPaidReset) return false;
    if (button == kButtonOk) sendRequest<ProtocolBuildingResetWorker>(false);
    // The question was this popup's own, so it is settled even if the player declined.
    return true;
}

bool MyCityWorkerPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (ValdrunePopupLayer::onReceiveNetResponse(reply)) return true;
    if (reply->getID() == MessageId::BuildingAssignWorker) onAssignReply(reply);
    if (reply->getID() == MessageId::BuildingResetWorker) onResetReply(reply);
    // False even for the two replies handled above, so they are not claimed here.
    return false;
}

void MyCityWorkerPopupLayer::onAssignReply(const YkProtocol* reply) {
    if (reply->succeeded()) {
        toast("worker_assign_success");
        backCallback();
    } else if (!toastFailure(reply, {{Reason::NotEnough, "worker_greater_than_available"},
                                     {Reason::NotAllowed, "worker_greater_than_max"}})) {
        return;
    }
    resetSlider();
    refreshScene();
}

void MyCityWorkerPopupLayer::onResetReply(const YkProtocol* reply) {
    if (reply->succeeded()) {
        toast("reset_success");
    } else if (reply->failedWith(Reason::NotEnough)) {
        // Too little gold opens a prompt in place of a toast, but still goes on to the reset and
        // refresh below.
        ValdruneMainLayer::showNotEnoughPrompt(Status::Gold);
    } else if (!toastFailure(reply, {{Reason::NotAllowed, "reset_failed"}})) {
        return;
    }
    resetSlider();
    refreshScene();
}
