/*
 * Lets the player choose troops for a march or a campaign level and sends the request that fits
 * the purpose. The amounts live in m_rows: sliders write to them, and limits, totals and travel
 * time are worked out from them. Since all rows share one march size, a change in one row limits
 * the others again. The attachment is read through target as the type that belongs to the purpose,
 * so the two must match from the start. A foreign city or camp may first bring up a question about
 * the player's shield.
 */
#include "worldmap/AttackPreparePopupLayer.h"

#include "data/Arithmetic.h"
#include "data/text/Phrases.h"
#include "data/troops/TroopCache.h"
#include "data/troops/TroopData.h"
#include "data/troops/TroopParam.h"
#include "protocol/alliance/ProtocolAllianceArmyJoin.h"
#include "protocol/campaign/ProtocolLevelAttack.h"
#include "protocol/map/ProtocolMapAttackCamp.h"
#include "protocol/map/ProtocolMapAttackCity.h"
#include "protocol/map/ProtocolMapAttackLair.h"
#include "protocol/map/ProtocolMapAttackWonder.h"
#include "protocol/map/ProtocolMapCamp.h"
#include "protocol/map/ProtocolMapGarrison.h"
#include "protocol/map/ProtocolMapHarvest.h"
#include "shell/Panels.h"
#include "shell/Requests.h"
#include "shell/widgets/CardRow.h"
#include "shell/widgets/ToastSprite.h"
#include "worldmap/Armies.h"
#include "yk/ui/YkSlider.h"

#include <limits>

namespace {

constexpr int kTagShieldQuestion = AttackPreparePopupLayer::kTag + 100;

// The amount on the troop is what the player owns; the amount on the row is what has been chosen
// for this march.
int ownedAmount(const TroopParam* row) {
    return row->getTroop()->getAmount();
}

bool isShielded() {
    const EffectData* shield = ownPlayer()->getEffectDataByType(EffectType::AntiAttack);
    // The effect can still be present after it has run out, so the remaining time is checked as
    // well.
    return shield && shield->getTimeRemain() > 0;
}

void toastTooFew(const TroopData* troops) {
    // The reply may name no troop, and then no toast appears.
    if (troops && troops->getTroop()) ToastSprite::show(tr("not_enough", troops->getTroop()->getName()));
}

// Two reasons mean the same for every march and are dealt with first. The others depend on the
// request: WrongState is a cooldown for a city, a vanished lair for a lair, and a missing alliance
// for the wonder.
void reportFailure(const MarchRequest* march) {
    if (march->failedWith(Reason::NotFound)) return toastTooFew(march->getTroopData());
    if (march->failedWith(Reason::Limit)) return toast("troop_march_size_reach_max");

    switch (march->getID()) {
    case MessageId::MapAttackCity:
    case MessageId::MapAttackCamp:
        toastFailure(march,
                     {{Reason::WrongState, "attack_player_not_cooldown"}, {Reason::Full, "cannot_attack_your_ally"}});
        break;
    case MessageId::MapAttackLair:
        if (march->failedWith(Reason::NotEnough)) ValdruneMainLayer::showNotEnoughPrompt(Status::Stamina);
        toastFailure(march, {{Reason::WrongState, "lair_site_not_exsit_title"}});
        break;
    case MessageId::MapAttackWonder:
        toastFailure(march, {{Reason::WrongState, "you_need_a_alliance_to_conquer_wonder"},
                             {Reason::NoRight, "only_alliance_leader_can_rally_wonder"},
                             {Reason::Full, "wonder_already_controlled_title"},
                             {Reason::NotEnough, "wonder_in_truce_title"}});
        break;
    // Other marches have no texts of their own beyond the two shared reasons above.
    default: break;
    }
}

} // namespace

/// A slider and a "max" for each kind of troop.
class AttackPrepareTableView final : public CardTableView<TroopParam> {
public:
    explicit AttackPrepareTableView(AttackPreparePopupLayer* popup) : CardTableView(kCardRow), m_popup(popup) {}

private:
    static constexpr int kTagSlider = AttackPreparePopupLayer::kTag + 1002;
    static constexpr int kTagMax = AttackPreparePopupLayer::kTag + 1003;

    // The cast relies on initCard, which gives this tag to a slider and to nothing else on the
    // card.
    static YkSlider* sliderOf(const CardRow* card) { return static_cast<YkSlider*>(card->getChildByTag(kTagSlider)); }

    void initCard(CardRow* card) override {
        const Rect line = card->getDetailBounds();
        YkSlider* slider = ui::amountSlider(card, {line.x, line.y, line.width - 0.04f, 0.22f});
        slider->setTag(kTagSlider);
        // The callback keeps the card and not the row, because the card may show another row by
        // the time the slider moves.
        slider->addValueChangedCallback([this, card] { sliderChangeCallback(card); });
        card->addButton("max", kTagMax, [this, card] { maxTouchCallback(rowOf(card)); });
    }

    // The slider has two limits: its scale ends at the owned amount, and the allowed maximum can
    // stop it sooner. With 500 owned and room for 300, the scale runs to 500 but the choice ends
    // at 300. The scale is at least 1, so that it keeps a length when nothing is owned.
    void fillCard(CardRow* card, TroopParam* row) override {
        card->setPicture(row->getTroop()->getImage());
        // The value comes last: setting it reports a change, which writes it back to the row.
        sliderOf(card)->setMaximumValue(static_cast<float>(std::max(1, ownedAmount(row))));
        limitSlider(card);
        sliderOf(card)->setValue(static_cast<float>(row->getAmount()));
    }

    void limitSlider(const CardRow* card) const {
        sliderOf(card)->setMaximumAllowedValue(static_cast<float>(m_popup->getAllowedAmount(rowOf(card))));
    }

    // Every change of an amount by slider passes through here: it is stored in the row, shown in
    // the name, and then used for the other limits and the totals. Cards not in use need no new
    // limit now, as fillCard sets it when they come into view.
    void sliderChangeCallback(CardRow* card) {
        TroopParam* row = rowOf(card);
        // The cast drops any fraction, so a slider at 12.7 gives 12 troops.
        row->setAmount(saturatedInt(static_cast<int64_t>(sliderOf(card)->getValue())));
        card->setName(formatText("%s:%d", row->getTroop()->getName(), row->getAmount()));
        // What one row takes, the others can no longer have.
        for (TableViewCell* cell : getUsedCells()) limitSlider(cardOf(cell));
        m_popup->refreshTotals();
    }

    void maxTouchCallback(TroopParam* row) {
        // Only the row is set here. The refresh then moves the slider, whose change brings the
        // limits and totals up to date.
        row->setAmount(m_popup->getAllowedAmount(row));
        refreshAllCells();
    }

    AttackPreparePopupLayer* m_popup;
};

// The extra value is passed on unread, in the requests against a city and against the wonder; the
// other purposes ignore it.
AttackPreparePopupLayer::AttackPreparePopupLayer(AttackPurpose purpose, Object* attachment, int extra)
    : m_purpose(purpose), m_attachment(attachment), m_extra(extra) {
    setTag(kTag);
    for (const Troop* troop : TroopCache::getInstance()->getTroopArray()) addUsedImageName(troop->getImage());
}

void AttackPreparePopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    for (const TroopData* troops : ownPlayer()->getTroopDataArray()) {
        // Traps cannot march, and a kind of which none is owned gets no row. Code that works on
        // m_rows can rely on both.
        if (troops->getAmount() >= 1 && !troops->getTroop()->isTrap())
            m_rows.push_back(makeRef<TroopParam>(troops->getTroop()));
    }

    const float width = 0.9f * ui::titledPanel(this, tr("attack_prepare"), 0.8f);
    const float left = 0.5f - width / 2;
    const float right = 0.5f + width / 2;
    const auto addLine = [this](const std::string& text, const Rect& bounds, HAlign align) {
        return ui::label(this, text, 0.036f, bounds, {.color = ui::kGold, .align = align});
    };
    addLine(getPurposeText(), ui::fromLeft(left, 0.795f, 0.7f * width, 0.06f), HAlign::Left);
    m_timeLabel = addLine("", ui::fromRight(right, 0.795f, 0.3f * width, 0.06f), HAlign::Right);

    const Size button = ui::shapeOf(this, "bg_button_7.png", {}, 0.09f).size();
    const auto addButton = [&](const char* key, float rightEdge, MenuCallback onTap) {
        const Rect bounds = ui::fromRight(rightEdge, 0.135f, button.width, button.height);
        ui::button(this, "bg_button_7.png", tr(key), bounds, std::move(onTap))->setLabelColor(colors::kWhite);
    };
    // The right edge of this button lies one button width and a gap of 0.015 inside the panel's
    // edge, which leaves room for the launch button.
    addButton("max", right - button.width - 0.015f, [this] { maxTouchCallback(); });
    addButton("launch_attack", right, [this] { okTouchCallback(); });
    // The label gives up two button widths and two gaps of 0.015, so it ends just short of the
    // "max" button.
    m_totalLabel = addLine("", ui::fromLeft(left, 0.135f, width - 2 * button.width - 0.03f, 0.06f), HAlign::Left);

    // The table comes after both labels, because filling a card moves its slider, and that calls
    // refreshTotals, which writes to them.
    m_table = ui::table<AttackPrepareTableView>(this, {0.5f, 0.4775f, width, 0.565f}, {.rowsInView = 3.3f}, this);
    m_table->setDataArray(m_rows);
    // Without any troops there is no slider to report a change, so the totals are written once
    // here.
    refreshTotals();
}

// Amounts

int64_t AttackPreparePopupLayer::getTotalTroop(const TroopParam* except) const {
    // The sum is kept in 64 bits, so that adding many int amounts does not overflow. A row passed
    // as the exception is left out; without one, every row counts.
    int64_t total = 0;
    for (const TroopParam* row : m_rows)
        if (row != except) total += row->getAmount();
    return total;
}

int AttackPreparePopupLayer::getAllowedAmount(const TroopParam* row) const {
    // The row's own amount is left out, or its present choice would count against itself. With a
    // march size of 1000, 700 in the other rows and 500 owned, the room is 300 and so is the
    // result.
    const int64_t room = ownPlayer()->getFinalTroopSize() - getTotalTroop(row);
    // The room is negative if the other rows already exceed the march size, for example after it
    // has shrunk; the result is then 0.
    return std::max(0, std::min(ownedAmount(row), saturatedInt(room)));
}

/// An army is as slow as its slowest troop.
int AttackPreparePopupLayer::getTroopSpeed() const {
    // Starting from the largest int lets the first chosen troop set the speed: 30 and 12 give 12.
    // With nothing chosen that start value is returned, so callers must check the total first, as
    // getTimeText does.
    int speed = std::numeric_limits<int>::max();
    for (const TroopParam* row : m_rows)
        if (row->getAmount() >= 1) speed = std::min(speed, row->getTroop()->getSpeed());
    return speed;
}

std::vector<Ref<TroopParam>> AttackPreparePopupLayer::getTroopParamByTier(int tier) const {
    // The vector is a copy but its elements are the same rows, so an amount set through the result
    // also changes m_rows.
    std::vector<Ref<TroopParam>> rows = m_rows;
    std::erase_if(rows, [&](const TroopParam* row) { return row->getTroop()->getTier() != tier; });
    return rows;
}

void AttackPreparePopupLayer::maxTouchCallback() {
    // All rows are cleared first, because getAllowedAmount counts what the others hold and old
    // choices would take up room.
    for (TroopParam* row : m_rows) row->setAmount(0);
    // The highest tier is served first and lower ones share what is left. With a march size of
    // 1000, 600 troops of tier 3 and 800 of tier 2 give 600 and 400, and tier 1 gets none.
    for (int tier = TroopCache::getInstance()->getTierMax(); tier >= 1; --tier)
        for (TroopParam* row : getTroopParamByTier(tier)) row->setAmount(getAllowedAmount(row));
    m_table->refreshAllCells();
}

// Texts

Ref<WorldMapCoord> AttackPreparePopupLayer::getDestination() const {
    // The purpose decides what the attachment is: a rally, coordinates, a player or an item on the
    // map. A campaign level has no place on the map and gives null. For a rally it is the army's
    // present position.
    switch (m_purpose) {
    case AttackPurpose::CampaignLevel: return nullptr;
    case AttackPurpose::JoinRally: return positionOf(target<TroopArmy>());
    case AttackPurpose::ConquerWonder:
    case AttackPurpose::ReinforceWonder: return target<WorldMapCoord>();
    case AttackPurpose::ReinforceAlly:
        return makeRef<WorldMapCoord>(target<Player>()->getPositionRow(), target<Player>()->getPositionColumn());
    default: return makeRef<WorldMapCoord>(target<WorldMapItem>()->getRow(), target<WorldMapItem>()->getColumn());
    }
}

std::string AttackPreparePopupLayer::getPurposeText() const {
    // Reads the destination without a null check, so it may serve only purposes that have one. The
    // column is shown as X and the row as Y.
    const auto withPlace = [this](const std::string& name) {
        const Ref<WorldMapCoord> place = getDestination();
        return formatText("%s:%s(X:%d,Y:%d)", tr("purpose"), name, place->getColumn(), place->getRow());
    };
    switch (m_purpose) {
    case AttackPurpose::CampaignLevel: return ui::captioned("purpose", target<LevelData>()->getLevel()->getName());
    case AttackPurpose::AttackCity:
    case AttackPurpose::AttackCamp:
        return ui::captioned("purpose", Player::nicknameOf(target<WorldMapItem>()->getPlayer()));
    case AttackPurpose::ReinforceAlly: return withPlace(target<Player>()->getNickName());
    case AttackPurpose::JoinRally:
        return formatText("%s:%s %s", tr("purpose"), tr("reinforce"),
                          Player::nicknameOf(target<TroopArmy>()->getLeader()));
    case AttackPurpose::ConquerWonder:
    case AttackPurpose::ReinforceWonder: return ui::captioned("purpose", tr("wonder"));
    default: return withPlace(target<WorldMapItem>()->getDisplayName());
    }
}

std::string AttackPreparePopupLayer::getTimeText() const {
    const Ref<WorldMapCoord> place = getDestination();
    // The time stays blank for a campaign level and while nothing is chosen. The second check also
    // keeps the start value of getTroopSpeed out of the calculation.
    if (!place || getTotalTroop() < 1) return {};
    Player* player = ownPlayer();
    const int64_t duration = TroopCache::getInstance()->getMoveDuration(
        player->getPositionRow(), player->getPositionColumn(), place->getRow(), place->getColumn(), getTroopSpeed(),
        player->getEffectParamFromAll(EffectType::TroopSpeed, true));
    return ui::captioned("time", clockText(duration));
}

std::string AttackPreparePopupLayer::getTotalTroopText() const {
    return formatText("%s:%d/%d", tr("march_size"), getTotalTroop(), ownPlayer()->getFinalTroopSize());
}

// Called at the end of the setup and on each slider change. The time depends on the choice too,
// since adding a slower troop lengthens the march.
void AttackPreparePopupLayer::refreshTotals() {
    m_totalLabel->setString(getTotalTroopText());
    m_timeLabel->setString(getTimeText());
}

// Launching

void AttackPreparePopupLayer::okTouchCallback() {
    // The order matters: an empty march is refused before the player is asked to give up a shield.
    if (getTotalTroop() < 1) return toast("select_troop_amount");
    // Only an attack on another player's city or camp raises the question. A march on a lair, for
    // example, starts at once even while the shield runs.
    const bool endsShield = m_purpose == AttackPurpose::AttackCity || m_purpose == AttackPurpose::AttackCamp;
    if (endsShield && isShielded()) return askQuestion(tr("anti_attack_cancel_prompt"), kTagShieldQuestion);
    launch();
}

bool AttackPreparePopupLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    if (ValdrunePopupLayer::onMessageLayerResult(button, tag, userObject)) return true;
    // Declining the shield question leaves the popup open with the chosen amounts.
    if (button != kButtonOk || tag != kTagShieldQuestion) return false;
    launch();
    return true;
}

// Sends one request for the purpose and leaves closing to the reply. All rows go along, including
// those with an amount of 0.
void AttackPreparePopupLayer::launch() {
    // The owner is read inside a lambda, so the attachment is treated as a map item with a player
    // only in the two cases that call it.
    const auto ownerId = [this] { return target<WorldMapItem>()->getPlayer()->getID(); };
    switch (m_purpose) {
    case AttackPurpose::CampaignLevel: return sendRequest<ProtocolLevelAttack>(target<LevelData>(), m_rows);
    case AttackPurpose::Harvest: return sendRequest<ProtocolMapHarvest>(target<WorldMapItemResource>(), m_rows);
    case AttackPurpose::AttackCity:
        return sendRequest<ProtocolMapAttackCity>(target<WorldMapItem>(), m_rows, ownerId(), m_extra);
    case AttackPurpose::Occupy: return sendRequest<ProtocolMapCamp>(target<WorldMapItem>(), m_rows);
    case AttackPurpose::AttackCamp:
        return sendRequest<ProtocolMapAttackCamp>(target<WorldMapItem>(), m_rows, ownerId());
    case AttackPurpose::ReinforceAlly: return sendRequest<ProtocolMapGarrison>(target<Player>(), m_rows);
    case AttackPurpose::JoinRally: return sendRequest<ProtocolAllianceArmyJoin>(target<TroopArmy>(), m_rows);
    case AttackPurpose::AttackLair: return sendRequest<ProtocolMapAttackLair>(target<WorldMapItemLair>(), m_rows);
    case AttackPurpose::ConquerWonder: return sendRequest<ProtocolMapAttackWonder>(m_rows, m_extra);
    // The wonder uses the same request as an ally's garrison, with null in place of the player.
    case AttackPurpose::ReinforceWonder: return sendRequest<ProtocolMapGarrison>(nullptr, m_rows);
    }
}

// A campaign reply is claimed here, as no other screen has to follow it. A successful march closes
// the popup, while a failed one leaves it open with its amounts for another try.
bool AttackPreparePopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (ValdrunePopupLayer::onReceiveNetResponse(reply)) return true;
    if (const auto* attack = reply->as<ProtocolLevelAttack>()) {
        onLevelAttackReply(attack);
        return true;
    }
    // The map, the HUD and the popup beneath follow a march as well.
    if (const auto* march = reply->as<MarchRequest>()) march->succeeded() ? backCallback() : reportFailure(march);
    return false;
}

// Success replaces the whole main layer with the combat, so the popup needs no closing. Reasons
// without a case show nothing here.
void AttackPreparePopupLayer::onLevelAttackReply(const ProtocolLevelAttack* reply) {
    if (reply->succeeded()) return Yk::sharedYk()->replaceMainLayer(screens::createLevelCombat());
    switch (reply->getFailedReason()) {
    case Reason::NotEnough: return ValdruneMainLayer::showNotEnoughPrompt(Status::Energy);
    case Reason::NotAllowed: return toast("challenge_reach_max");
    case Reason::NotFound: return toastTooFew(reply->getTroopData());
    case Reason::NoRight:
        // The level that is required comes from the reply's own level data and not from the
        // attachment.
        return ToastSprite::show(
            tr("no_enough_stronghold_level", reply->getLevelData()->getLevel()->getStrongholdLevel()));
    default: break;
    }
}
