/*
 * Lists the prisoners with their countdowns, and offers locating, release, renaming and execution
 * for the one touched. The two popups are joined by a command: when a reply shows that a prisoner
 * is gone, the option popup posts `kTagRemovePrisoner` with that player, and the prison popup
 * drops the row and rewrites its count. Release and execution change nothing here until their
 * reply arrives.
 */
#include "city/MyCityPrisonPopupLayer.h"

#include "city/CityUi.h"
#include "data/GameData.h"
#include "data/hero/Hero.h"
#include "data/player/OwnBonus.h"
#include "data/social/PrisonerParam.h"
#include "data/text/Phrases.h"
#include "data/text/RandomNameCache.h"
#include "protocol/prisoners/ProtocolPrisonerExecute.h"
#include "protocol/prisoners/ProtocolPrisonerRelease.h"
#include "shell/Requests.h"
#include "shell/Screens.h"
#include "shell/popups/ChangeContentPopupLayer.h"
#include "shell/popups/RewardPopupLayer.h"
#include "shell/widgets/PersonCard.h"
#include "shell/widgets/PlayerSprite.h"

namespace {

constexpr const char* kPanel = "bg_popup_25.png";

/// A prisoner: the hero's face at the left, 0.76 of the row high.
constexpr CardLayout kPrisonerRow = [] {
    // Starts from the shared row layout and changes the two heights alone, so the rest follows
    // `kCardRow`.
    CardLayout row = kCardRow;
    row.pictureHeight = row.faceHeight = 0.76f;
    return row;
}();

class PrisonerTableView final : public CardTableView<Player, PersonCard> {
public:
    PrisonerTableView() : CardTableView(kPrisonerRow) {}

private:
    void fillCard(PersonCard* card, Player* prisoner) override {
        const Hero* hero = prisoner->getCurrentHero();
        // A prisoner without a current hero counts as having no time left, and so shows the
        // waiting text instead of a clock.
        const int64_t remaining = hero ? hero->getExecuteTimeRemain() : 0;
        card->setPortrait(*prisoner);
        card->setPerson(prisoner->getNickName(), prisoner);
        card->setDetail(remaining > 0 ? ui::captioned("execute_time_remain", clockText(remaining))
                                      : tr("wait_for_execute"));
    }

    void touchChildCallback(Node* /*node*/, Player* prisoner) override {
        showPopup(PrisonerOptionPopupLayer::create(prisoner));
    }
};

} // namespace

// The prison

MyCityPrisonPopupLayer* MyCityPrisonPopupLayer::create(const std::vector<Ref<Player>>& prisoners) {
    return makeTemporary<MyCityPrisonPopupLayer>(prisoners);
}

MyCityPrisonPopupLayer::MyCityPrisonPopupLayer(std::vector<Ref<Player>> prisoners)
    : MyCityPopupLayer(BuildingId::Prison, kTag), m_prisoners(std::move(prisoners)) {
    // `addPanel` relies on the picture having been declared by the constructor.
    addUsedImageName(kPanel);
}

void MyCityPrisonPopupLayer::initAsSubLayer() {
    MyCityPopupLayer::initAsSubLayer();
    const float width = addPanel(kPanel);
    const float innerWidth = city::kInnerWidth * width;
    addOrderRow(width, 0.735f);
    m_table = ui::table<PrisonerTableView>(this, {0.5f, 0.425f, innerWidth, 0.49f}, {.rowsInView = 2.3f});
    m_table->setDataArray(m_prisoners);
    m_info = ui::label(this, "", 0.038f, {0.5f, 0.135f, innerWidth, 0.07f}, {.color = ui::kSand});
    // Has to come last, since the update writes to `m_info` and reads the size of the table's
    // array.
    updateByData();
}

void MyCityPrisonPopupLayer::updateByData() {
    MyCityPopupLayer::updateByData();
    const int64_t cells = ownBonus(EffectType::PrisonerCount);
    const std::string wait = clockText(PrisonerParam::getInstance()->getFinalExecuteTime());
    // The count comes from the table's array, which the removal command shortens, and not from
    // `m_prisoners`, which keeps the list given at creation. With 3 prisoners listed and a bonus
    // of 5, the text reads 3/5.
    m_info->setString(formatText("%s:%d/%lld %s:%s", tr("prisoner_count"), m_table->getDataArray().size(), cells,
                                 tr("execution_duration_reduction"), wait));
}

void MyCityPrisonPopupLayer::updateByDataPeriod() {
    MyCityPopupLayer::updateByDataPeriod();
    // The remaining times are worked out as each cell is filled, so the cells must be refreshed
    // for the clocks to run.
    m_table->refreshAllCells();
}

bool MyCityPrisonPopupLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    if (tag != kTagRemovePrisoner) return MyCityPopupLayer::onMessageLayerResult(button, tag, userObject);
    // The tag belongs to this popup, so any other button is swallowed without removing a row.
    if (button != kButtonOk) return true;
    // The row must go before the update, or the count would still include the prisoner.
    m_table->removeCellByData(userObject.as<Player>());
    updateByData();
    return true;
}

// One prisoner

PrisonerOptionPopupLayer* PrisonerOptionPopupLayer::create(Player* prisoner) {
    return makeTemporary<PrisonerOptionPopupLayer>(prisoner);
}

// `m_prisoner` is a `Ref`, so the player stays alive for this popup even after the prison has
// dropped the row.
PrisonerOptionPopupLayer::PrisonerOptionPopupLayer(Player* prisoner) : m_prisoner(prisoner) {
    setTag(kTag);
    setAnimationType(PopupAnimation::Pop);
}

void PrisonerOptionPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = ui::plainPanel(this, 0.6f, 0.54f);
    m_card = PlayerSprite::create(m_prisoner, {0.5f, 0.625f, 0.9f * width, 0.2f}, getPriority(), this);
    ui::optionButtons(this, width, 0.44f,
                      {{"locate", [this] { locateTouchCallback(); }},
                       {"release", [this] { releaseTouchCallback(); }},
                       {"rename", [this] { changeNameTouchCallback(); }},
                       {"execute", [this] { executeTouchCallback(); }}});
}

void PrisonerOptionPopupLayer::updateByData() {
    m_card->refresh();
}

void PrisonerOptionPopupLayer::locateTouchCallback() {
    // The city's HUD takes the reply and switches the scene.
    requestWorldMap(m_prisoner->getPositionRow(), m_prisoner->getPositionColumn());
}

void PrisonerOptionPopupLayer::releaseTouchCallback() {
    sendRequest<ProtocolPrisonerRelease>(m_prisoner);
}

// The remaining time is not checked here; a request made too early comes back as `NotEnough` and
// is answered in `onReceiveNetResponse`.
void PrisonerOptionPopupLayer::executeTouchCallback() {
    sendRequest<ProtocolPrisonerExecute>(m_prisoner);
}

// The field starts with a random name as a suggestion. The price in gold and the greatest length
// come from the game's rules, and the purpose and target tell the shared popup whose name is
// changed.
void PrisonerOptionPopupLayer::changeNameTouchCallback() {
    const GameData* rules = GameData::getInstance();
    showPopup(ChangeContentPopupLayer::create({.costStatus = Status::Gold,
                                               .costAmount = rules->getNicknameChangeCost(),
                                               .note = tr("rename"),
                                               .currentText = RandomNameCache::getInstance()->getRandomName(),
                                               .maxLength = rules->getNicknameLengthMax(),
                                               .purpose = ChangeContentPopupLayer::Purpose::PrisonerNickname,
                                               .target = m_prisoner}));
}

bool PrisonerOptionPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    const auto* verdict = reply->as<PrisonerVerdict>();
    // Release and execution share this verdict type; any other reply belongs to the base class.
    if (!verdict) return ValdrunePopupLayer::onReceiveNetResponse(reply);
    if (verdict->succeeded()) {
        // The command is posted before the reward popup takes over from this one, so the list
        // behind loses the row in either case of a departed prisoner.
        postCommand(MyCityPrisonPopupLayer::kTagRemovePrisoner, verdict->getPrisoner());
        showNextPopupLayer(RewardPopupLayer::create(verdict->getRewardArray()), PopupMode::HandOver);
    } else if (toastFailure(verdict, {{Reason::AlreadyDone, "prisoner_not_exist"}})) {
        // `AlreadyDone` means that the prisoner is no longer held, so the stale row is removed as
        // after a success, but there is no reward to show and the popup just closes.
        postCommand(MyCityPrisonPopupLayer::kTagRemovePrisoner, verdict->getPrisoner());
        backCallback();
    } else if (verdict->getID() == MessageId::PrisonerExecute) {
        // The prisoner is still held, so the row and this popup both stay, and the player can
        // choose again.
        toastFailure(verdict, {{Reason::NotEnough, "prisoner_execute_time_not_reach"}});
    }
    return true;
}
