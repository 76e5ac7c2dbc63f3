/*
 * Lets the player choose an amount on a slider, shows what it costs, and sends the request to
 * train, build or dismiss. updateByData sets the slider's range from the player's means, and
 * getAmount turns its position into the number that is shown and sent. Both kinds of request pass
 * through sendCounted, which notes the troop's standing; the reply clears that note, and a
 * successful one closes the popup. After a new sign-in the note tells whether a request that is
 * still unanswered took effect.
 */
#include "city/TroopTrainPopupLayer.h"

#include "city/CityUi.h"
#include "city/TroopGrid.h"
#include "data/Arithmetic.h"
#include "data/text/Phrases.h"
#include "data/troops/TroopData.h"
#include "protocol/building/ProtocolBuildingDeleteTroop.h"
#include "protocol/building/ProtocolBuildingTrainTroop.h"
#include "shell/Requests.h"
#include "shell/widgets/CostSprite.h"
#include "shell/widgets/FramedIcon.h"
#include "yk/ui/YkSlider.h"

#include <array>
#include <limits>

namespace {

constexpr int kStatCount = 7;

// Rounds up to whole seconds: 1 gives 1000, 1000 stays 1000, 1001 gives 2000, and zero or less
// gives 0.
int64_t roundedUpToSecond(int64_t millis) {
    return millis <= 0 ? 0 : (millis + 999) / 1000 * 1000;
}

// The order here is the order of the lines on screen. Bonuses are per mille, so an attack of 40
// with a bonus of 125 reads "40(+12.5%)".
std::array<std::string, kStatCount> statTexts(const Troop& troop) {
    const auto withBonus = [](const char* key, int value, int64_t bonus) {
        return formatText("%s:%d(+%.1f%%)", tr(key), value, toPercent(bonus));
    };
    return {withBonus("attack", troop.getAttack(), troop.getFinalAttackParam()),
            withBonus("defence", troop.getDefence(), troop.getFinalDefenceParam()),
            withBonus("health", troop.getHealth(), troop.getFinalHealthParam()),
            withBonus("speed", troop.getSpeed(), troop.getFinalSpeedParam()),
            withBonus("load", troop.getLoad(), troop.getFinalLoadParam()),
            ui::captioned("combat_power", troop.getScore()),
            ui::captioned("upkeep", troop.getUpkeep())};
}

/// As many as the player can pay for and, of a trap, has room for. One is offered even without the means, so that the
/// costs show what is missing.
int maximumAmount(const Troop& troop) {
    Player* player = ownPlayer();
    int64_t maximum = std::numeric_limits<int>::max();
    for (const Cost* cost : troop.getCostArray()) {
        // A price of zero sets no limit and must not be divided by. With 500 of one resource at 60
        // each and 90 of another at 30 each, the quotients are 8 and 3, so 3 is the maximum.
        if (const int64_t price = cost->getFinalAmount(); price > 0)
            maximum = std::min(maximum, player->getStatus(cost->getFinalStatus()) / price);
    }
    // The raise to one has to come before the trap limit: a player without means is still offered
    // one, but a full trap store gives 0.
    if (maximum == 0) maximum = 1;
    if (troop.isTrap()) maximum = std::min(maximum, player->getTrapCapacity() - player->getTotalTrap());
    return static_cast<int>(std::max<int64_t>(maximum, 0));
}

} // namespace

TroopTrainPopupLayer::TroopTrainPopupLayer(Troop* troop) : m_troop(troop) {
    setTag(kTag);
}

// Layout

void TroopTrainPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = city::addTitledPanel(this, m_troop->getName(), "bg_popup_10.png");
    const float left = 0.5f - 0.45f * width;
    ui::label(this, tr("cost"), 0.04f, {0.5f, 0.8f, 0.7f * width, 0.06f}, {.color = ui::kBrown});
    addCosts(addBox({0.5f, 0.68f, 0.9f * width, 0.17f}));
    addChoice(addBox(ui::fromLeft(left, 0.34f, 0.57f * width, 0.47f)));
    addStats(addBox(ui::fromRight(1 - left, 0.34f, 0.315f * width, 0.47f)));
    // Comes last because it writes to the labels and the slider that the calls above create.
    updateByData();
}

YkNode* TroopTrainPopupLayer::addBox(const Rect& bounds) {
    YkNode* box = ui::add<YkNode>(this, bounds);
    ui::panel(box, city::kParchmentSkin);
    return box;
}

void TroopTrainPopupLayer::addCosts(YkNode* box) {
    const auto& costs = m_troop->getCostArray();
    // Costs fill two columns, row by row. Five costs make three rows, each 0.3 high, centred at
    // 0.8, 0.5 and 0.2. Heights are reckoned for at least two rows, so a single row is 0.45 high
    // and not stretched over the box.
    const size_t rows = (costs.size() + 1) / 2;
    const float rowHeight = 0.9f / std::max<size_t>(2, rows);
    for (size_t index = 0; index < costs.size(); ++index) {
        const size_t row = index / 2;
        const float y = 0.5f + (rows / 2.0f - row - 0.5f) * rowHeight;
        const Rect bounds = ui::fromLeft(index % 2 == 0 ? 0.04f : 0.52f, y, 0.44f, 0.85f * rowHeight);
        // One sprite is added per cost, in order, because sliderChangeCallback pairs the two lists
        // by index. The 0 is a placeholder until an amount is known.
        m_costs.push_back(CostSprite::create(costs[index]->getFinalStatus(), 0, HAlign::Left, PlusMode::Always, bounds,
                                             box->getPriority(), box));
    }
}

void TroopTrainPopupLayer::addChoice(YkNode* box) {
    constexpr float kTextLeft = 0.31f;
    const auto addLine = [box](const std::string& text, float left, float y, Color color) {
        return ui::label(box, text, 0.078f, ui::fromLeft(left, y, 0.96f - left, 0.12f),
                         {.color = color, .align = HAlign::Left});
    };
    const auto typesText = [](const char* key, const std::vector<TroopType>& types) {
        return ui::captioned(key, Troop::troopTypeArray2Text(types));
    };
    FramedIcon::create(m_troop->getImage(), {0.155f, 0.79f}, 0.33f, box);
    m_amount = addLine("", kTextLeft, 0.88f, ui::kBrown);
    m_slider = ui::amountSlider(box, ui::fromLeft(kTextLeft + 0.03f, 0.72f, 0.58f, 0.12f));
    m_slider->addValueChangedCallback([this] { sliderChangeCallback(); });
    addLine(typesText("strong_vs", m_troop->getStrongTypeArray()), 0.04f, 0.54f, ui::kMoss);
    addLine(typesText("weak_vs", m_troop->getWeakTypeArray()), 0.04f, 0.43f, colors::kRed);
    m_buildTime = addLine("", 0.04f, 0.32f, ui::kBrown);
    // The time is shown for traps only, though sliderChangeCallback sets its text for other troops
    // too.
    m_buildTime->setVisible(m_troop->isTrap());
    city::addButton(box, "troop_demolish", {0.27f, 0.14f}, 0.21f, [this] { demolishTouchCallback(); });
    city::addButton(box, "troop_build", {0.73f, 0.14f}, 0.21f, [this] { trainTouchCallback(); });
}

void TroopTrainPopupLayer::addStats(YkNode* box) {
    constexpr float kStep = 0.92f / kStatCount;
    for (int line = 0; line < kStatCount; ++line) {
        m_stats.push_back(ui::label(box, "", 0.074f, {0.5f, 0.96f - (line + 0.5f) * kStep, 0.9f, kStep},
                                    {.color = ui::kBrown, .align = HAlign::Left}));
    }
}

// The amount

void TroopTrainPopupLayer::updateByData() {
    ValdrunePopupLayer::updateByData();
    const auto texts = statTexts(*m_troop);
    for (int line = 0; line < kStatCount; ++line) m_stats[line]->setString(texts[line]);

    // The maximum is stored before the slider is touched, since getAmount caps by it and must not
    // use the old one if the slider reports a change. The last step keeps the player's present
    // choice and lifts only a value below 1.
    m_maximum = maximumAmount(*m_troop);
    m_slider->setMinimumValue(1);
    m_slider->setMaximumValue(static_cast<float>(m_maximum));
    m_slider->setValue(std::max(m_slider->getValue(), 1.0f));
}

int TroopTrainPopupLayer::getAmount() const {
    // The cap is applied in 64 bits, before narrowing. A maximum of 2147483647 becomes 2147483648
    // as a float, which would not fit an int; the cap brings it back. When the maximum is 0, so is
    // the result, although the slider's minimum is 1.
    return static_cast<int>(std::min<int64_t>(static_cast<int64_t>(m_slider->getValue()), m_maximum));
}

void TroopTrainPopupLayer::sliderChangeCallback() {
    const int amount = getAmount();
    m_amount->setString(city::shareText("troop_build_num", amount, m_maximum));
    for (size_t index = 0; index < m_costs.size(); ++index)
        m_costs[index]->setNum(saturatedProduct(m_troop->getCostArray()[index]->getFinalAmount(), amount));
    const int64_t duration = ownPlayer()->getTrapBuildTime(saturatedProduct(m_troop->getDuration(), amount));
    // Whole seconds to come, so that a build of less than a second does not read as no time at all.
    m_buildTime->setString(ui::captioned("defence_build_time", clockText(roundedUpToSecond(duration))));
}

// Requests

void TroopTrainPopupLayer::trainTouchCallback() {
    Player* player = ownPlayer();
    // Traps skip the question about upkeep. Other troops are sent at once while food production at
    // least equals upkeep; at 500 against 500 nothing is asked.
    if (m_troop->isTrap() || player->getFinalFoodWorkerProduction() >= player->getFinalFoodUpkeep(true))
        return sendCounted<ProtocolBuildingTrainTroop>(m_troop->getId(), getAmount());
    // The question carries the troop and the amount, so that an OK trains the number chosen when
    // it was asked, even if the slider has changed since.
    const auto batch = makeRef<TroopData>();
    batch->setTroop(m_troop);
    batch->setAmount(getAmount());
    askQuestion(tr("upkeep_exceed_prompt"), kTagUpkeep, batch);
}

void TroopTrainPopupLayer::demolishTouchCallback() {
    askQuestion(tr("troop_demolish_prompt"), kTagDemolish);
}

bool TroopTrainPopupLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    if (tag != kTagDemolish && tag != kTagUpkeep)
        return ValdrunePopupLayer::onMessageLayerResult(button, tag, userObject);
    // Any button but OK counts as handled and sends nothing.
    if (button != kButtonOk) return true;
    if (tag == kTagDemolish) {
        sendCounted<ProtocolBuildingDeleteTroop>(m_troop->getId());
    } else if (const auto* batch = userObject.as<TroopData>()) {
        sendCounted<ProtocolBuildingTrainTroop>(batch->getTroop()->getId(), batch->getAmount());
    }
    return true;
}

template <class Message, class... Fields>
void TroopTrainPopupLayer::sendCounted(Fields... fields) {
    // Must be noted before the request goes out, or there would be nothing to compare a later
    // standing with.
    m_beforeRequest = findStanding();
    sendRequest<Message>(fields...);
}

TroopTrainPopupLayer::Standing TroopTrainPopupLayer::findStanding() const {
    // A trap order that has begun may show in the order count before the amount held changes: 20
    // traps go from {20, 0} to {20, 1}. For other troops the second figure stays 0, so only the
    // amount counts.
    return {m_troop->getAmount(), m_troop->isTrap() ? ownPlayer()->getPendingOrderCount(OrderType::TroopTrain) : 0};
}

/// A request whose answer was lost has been carried out when the troop stands otherwise than before it.
ValdrunePopupLayer::Renewal TroopTrainPopupLayer::renewAfterSignIn() {
    return m_beforeRequest && findStanding() != *m_beforeRequest ? Renewal::Closes : Renewal::Stays;
}

bool TroopTrainPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (ValdrunePopupLayer::onReceiveNetResponse(reply)) return true;
    const bool isOwn =
        reply->getID() == MessageId::BuildingTrainTroop || reply->getID() == MessageId::BuildingDeleteTroop;
    // A refusal is an answer too. If the note outlived it, a later sign-in could take an unrelated
    // change for this request's success and close the popup.
    if (isOwn) m_beforeRequest.reset();
    if (reply->getID() == MessageId::BuildingTrainTroop) {
        onTrainReply(reply);
        return true;
    }
    if (reply->getID() != MessageId::BuildingDeleteTroop) return false;
    if (reply->succeeded()) {
        refreshScene();
        backCallback();
    }
    return true;
}

void TroopTrainPopupLayer::onTrainReply(const YkProtocol* reply) {
    if (reply->succeeded()) {
        Yk::sharedYk()->playSound("start_train_troop.mp3");
        refreshScene();
        if (!m_troop->isTrap()) toast("troop_build_success");
        return backCallback();
    }
    // This tag is not one that onMessageLayerResult handles here, so the answer is passed on to
    // the base class.
    if (reply->failedWith(Reason::NoRight)) askQuestion(tr("troop_is_locked"), BarrackTroopTableView::kTagLocked);
    // An ordinary answer, since maximumAmount offers one even to a player who cannot pay for it.
    if (reply->failedWith(Reason::NotEnough)) refreshScene();
    const char* lacking = m_troop->isTrap() ? "defence_build_not_enough_resource" : "train_not_enough_resource";
    toastFailure(reply, {{Reason::NotEnough, lacking},
                         {Reason::Full, "other_trap_is_building"},
                         {Reason::Limit, "trap_exceed_limitation"}});
}
