/*
 * Shows the levels of one campaign and lets the player start, repeat or reset the selected one and
 * claim the star chest. The layout is built once in initAsSubLayer, which keeps pointers to the
 * nodes that change; updateByData then fills them from m_campaign, m_selected and the player.
 * Touches check what can be known locally and send a request, and onReceiveNetResponse refreshes
 * the popup from the reply. The selection changes through a SelectLevel command or when renew
 * swaps in newer records.
 */
#include "campaign/map/CampaignDetailPopupLayer.h"

#include "campaign/map/LevelSprite.h"
#include "data/GameData.h"
#include "data/city/Building.h"
#include "data/items/Item.h"
#include "data/items/ItemId.h"
#include "data/player/Player.h"
#include "data/player/Status.h"
#include "engine/core/Text.h"
#include "engine/scene/Actions.h"
#include "protocol/campaign/ProtocolClaimCampaignReward.h"
#include "protocol/campaign/ProtocolLevelAutoRun.h"
#include "protocol/campaign/ProtocolLevelDataReset.h"
#include "shell/Forms.h"
#include "shell/Requests.h"
#include "shell/Screens.h"
#include "shell/popups/RewardPopupLayer.h"
#include "shell/widgets/FramedIcon.h"
#include "shell/widgets/RewardSprite.h"
#include "shell/widgets/ToastSprite.h"

namespace {

constexpr int kLevelsInRow = 4;
constexpr float kLowerY = 0.218f;
constexpr float kLowerHeight = 0.2817f;

// The result may be null, so both callers test it before they touch the ticket line.
const Item* getTicket() {
    return ItemCache::getInstance()->getItem(ItemId::AutoRunTicket);
}

std::string outOf(int64_t part, int64_t whole) {
    return formatText("%d/%d", part, whole);
}

} // namespace

CampaignDetailPopupLayer::CampaignDetailPopupLayer(CampaignData* campaign)
    : m_campaign(campaign), m_selected(campaign->getLastUnlockLevelData()) {
    // With no last unlocked level, the first in the list is selected. For an empty list this
    // leaves null, which the refreshing and touch methods have to allow for.
    if (!m_selected) m_selected = Utils::elementOrZero(campaign->getLevelDataArray(), 0);
    setTag(kTag);
    addUsedImageNames(
        {"tag_chest.png", "tag_level_light.png", "tag_level.png", "tag_level_gray.png", "tag_level_gray_light.png"});
}

// Layout

void CampaignDetailPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    ui::titledPanel(this, m_campaign->getName(), 0.9f);
    const float factor = getScreenRatioFactor();
    const float width = 0.83f * factor;
    const float left = 0.5f - width / 2;
    const float right = left + width;

    addLevels(left, width);
    // Without a campaign there is no chest, and m_shine stays null. updateByData takes that null
    // as the sign to skip refreshChest.
    if (getCampaign()) addChest(ui::fromRight(right, 0.769f, 0.13f * factor, 0.2f));
    addLevelFacts(ui::fromLeft(left, kLowerY, 0.555f * factor, kLowerHeight));
    addActions(ui::fromRight(right, kLowerY, 0.265f * factor, kLowerHeight));
    updateByData();
}

// The width is divided into five slots, though a row takes four markers, which leaves the right
// end of the upper row to the chest. With a width of 0.83 and markers 0.1 wide, the gap is (0.83 -
// 0.5) / 4 = 0.0825 and the step 0.1825. The second row starts half a step further right, so its
// markers sit between those above.
void CampaignDetailPopupLayer::addLevels(float left, float width) {
    const Size size(ui::widthOf(this, "tag_level.png", 0.144f), 0.144f);
    const float step = size.width + (width - 5 * size.width) / 4;
    Point centre(left + size.width / 2, 0.7565f);
    for (LevelData* level : m_campaign->getLevelDataArray()) {
        if (m_markers.size() == kLevelsInRow) centre = {left + size.width / 2 + step / 2, centre.y - 0.2304f};
        // Markers are stored in the order of the level array, and renew relies on equal indices to
        // pair them with new records.
        m_markers.push_back(LevelSprite::create(level, {centre, size}, getPriority(), this));
        centre.x += step;
    }
}

YkNode* CampaignDetailPopupLayer::addBox(const Rect& bounds) {
    auto* box = ui::add<YkNode>(this, bounds);
    ui::panel(box, ui::kPlainSkin);
    return box;
}

// Builds a row whose icon and plus stay null if the icon name is empty or no callback is given.
// Everything starts at the centre; the final places come from Line::show, so a row needs that call
// before it looks right. The label's parent is the row, which is how refreshLevel hides a whole
// line.
CampaignDetailPopupLayer::Line CampaignDetailPopupLayer::addLine(YkNode* box, const Rect& bounds,
                                                                 const std::string& icon, Color color,
                                                                 std::function<void()> onPlus) {
    auto* row = ui::add<YkNode>(box, bounds);
    Line line;
    if (!icon.empty()) line.icon = ui::icon(row, icon, {0.5f, 0.5f}, 0.85f);
    line.label = ui::label(row, {}, 0.6f, {0.5f, 0.5f, 0, 1}, {.color = color});
    if (onPlus) line.plus = ui::imageButton(row, "tag_plus.png", {0.5f, 0.5f}, 0.9f, std::move(onPlus));
    return line;
}

void CampaignDetailPopupLayer::Line::show(const std::string& text, bool hasPlus, HAlign align) const {
    // The text is set before the parts are lined up, because its length decides how wide the label
    // is. The spaces keep it clear of the icon and the plus.
    label->setString(' ' + text + ' ');
    if (plus) plus->setVisible(hasPlus);
    std::vector<Node*> parts{label};
    if (icon) parts.insert(parts.begin(), icon);
    if (plus) parts.push_back(plus);
    ui::lineUp(parts, align);
}

void CampaignDetailPopupLayer::addChest(const Rect& bounds) {
    YkNode* box = addBox(bounds);
    // Heights in the popup's fractions, placed in the box's.
    const auto inBox = [&bounds](float y) { return 0.5f + (y - bounds.y) / bounds.height; };
    const Point centre(0.5f, inBox(0.794f));
    m_shine = ui::icon(box, "shine_gold_small.png", centre, 1.1f);
    ui::spin(m_shine, 4);
    // One round of fading takes 0.66 + 0.66 + 0.68 = 2. It is set up once here, and refreshChest
    // decides whether it runs.
    m_shine->runAction(act::forever(act::sequence({act::fadeOut(0.66f), act::fadeIn(0.66f), act::delay(0.68f)})));
    ui::imageButton(box, "tag_chest.png", centre, 0.14f / bounds.height, [this] { chestTouchCallback(); });
    m_chestStars = addLine(box, {0.5f, inBox(0.699f), 1, 0.3f}, "tag_star_light.png", colors::kWhite);
}

void CampaignDetailPopupLayer::addLevelFacts(const Rect& bounds) {
    YkNode* box = addBox(bounds);
    // The lines are 0.26 high and their centres 0.3 apart, so a gap of 0.04 remains between
    // neighbours.
    const auto lineAt = [](float y) { return ui::fromLeft(0.03f, y, 0.52f, 0.26f); };
    m_energy =
        addLine(box, lineAt(0.8f), "tag_energy.png", ui::kGold, [] { openShop(ShopGroupType::Energy, ShopMode::Use); });
    m_cost = addLine(box, lineAt(0.5f), "tag_energy.png", colors::kWhite);
    // This plus resets the level's runs instead of opening the shop, and refreshLevel shows it
    // only when no runs are left.
    m_runs = addLine(box, lineAt(0.2f), {}, colors::kWhite, [this] { resetTouchCallback(); });
    addDrops(box);
}

void CampaignDetailPopupLayer::addDrops(YkNode* box) {
    ui::label(box, tr("may_drop"), 0.156f, {0.78f, 0.8f, 0.38f, 0.24f}, {.color = ui::kGold});
    const auto place = [box](float x) { return ui::shapeOf(box, FramedIcon::kPlainFrame, {x, 0.38f}, 0.5f); };
    m_drops = {RewardSprite::create(nullptr, true, place(0.685f), getPriority(), box),
               RewardSprite::create(nullptr, true, place(0.875f), getPriority(), box)};
    // Shares the place of the first drop. refreshDrops shows it only after emptying both reward
    // slots, so the two do not cover each other.
    m_unknownDrop = FramedIcon::create("face_unknown.png", place(0.685f), box);
}

void CampaignDetailPopupLayer::addActions(const Rect& bounds) {
    YkNode* box = addBox(bounds);
    ui::whiteButton(box, "bg_button_7.png", tr("auto_run"), {0.5f, 0.795f}, 0.33f, [this] { autoRunTouchCallback(); });
    // Without a ticket item the line is not built and m_tickets.label stays null, which
    // refreshPlayer checks before showing it.
    if (const Item* ticket = getTicket()) {
        m_tickets = addLine(box, {0.5f, 0.5f, 1, 0.22f}, ticket->getTagImageFileName(), ui::kGold,
                            [] { openShop(ShopGroupType::AutoRunTicket, ShopMode::Buy); });
    }
    ui::whiteButton(box, "bg_button_7.png", tr("start_a_level"), {0.5f, 0.205f}, 0.33f,
                    [this] { levelStartTouchCallback(); });
}

// Refreshing

void CampaignDetailPopupLayer::renew(CampaignData* campaign) {
    const auto& levels = campaign->getLevelDataArray();
    // The markers are created once, so a record with another number of levels could not be matched
    // to them by index.
    if (campaign->getCampaign() != getCampaign() || levels.size() != m_markers.size()) return;
    m_campaign = campaign;
    for (size_t i = 0; i < levels.size(); ++i) {
        // The comparison has to come before the marker receives its new record. The other way
        // round, the old selection would no longer be found on the marker, and m_selected would
        // stay on the outdated record.
        if (m_markers[i]->getLevelData() == m_selected) m_selected = levels[i];
        m_markers[i]->setLevelData(levels[i]);
    }
    updateByData();
}

void CampaignDetailPopupLayer::updateByData() {
    // Every marker is told, not just the two that change, because setSelected also redraws it and
    // so brings its stars and picture up to date.
    for (LevelSprite* marker : m_markers) marker->setSelected(marker->getLevelData() == m_selected);
    refreshDrops();
    if (m_shine) refreshChest();
    refreshPlayer();
    refreshLevel();
}

void CampaignDetailPopupLayer::refreshDrops() {
    // Works on its own copy of the list, since it may be cleared below. Three possible drops for
    // two slots empty both and show the unknown picture instead; a single drop fills the first
    // slot and leaves the second null.
    auto drops = m_selected ? m_selected->getLevel()->getMayDropRewardArray() : std::vector<Ref<Reward>>();
    const bool areTooMany = drops.size() > m_drops.size();
    m_unknownDrop->setVisible(areTooMany);
    if (areTooMany) drops.clear();
    for (int i = 0; i < std::ssize(m_drops); ++i) m_drops[i]->setReward(Utils::elementOrZero(drops, i));
}

void CampaignDetailPopupLayer::refreshChest() {
    const int stars = m_campaign->getStarCount();
    const int needed = m_campaign->getCurrentRewardThreshold();
    m_chestStars.show(outOf(stars, needed), false, HAlign::Center);

    // The same two conditions as in chestTouchCallback, so the shine runs just when a touch would
    // send the claim. With a threshold of 6, five stars leave it still and six set it going.
    const bool canClaim = m_campaign->getRewardProgress() < CampaignData::kAllChestsClaimed && stars >= needed;
    ui::setAnimating(m_shine, canClaim);
}

void CampaignDetailPopupLayer::refreshPlayer() {
    const Player* player = Player::getInstance();
    if (!player) return;
    if (const Item* ticket = getTicket(); ticket && m_tickets.label) {
        m_tickets.show(formatText("%s:%d", ticket->getText(), player->getItemCount(ItemId::AutoRunTicket)), true,
                       HAlign::Center);
    }
    // The plus for buying energy appears only below the maximum: 30 of 50 shows it, 50 of 50 does
    // not.
    const int energy = player->getEnergy();
    const int energyMax = GameData::getInstance()->getEnergyMax();
    m_energy.show(ui::captioned("energy", outOf(energy, energyMax)), energy < energyMax, HAlign::Left);
}

void CampaignDetailPopupLayer::refreshLevel() {
    // Hiding comes before the early return, so that without a selection the two rows vanish
    // instead of standing empty.
    for (const Line& line : {m_cost, m_runs}) line.label->getParent()->setVisible(static_cast<bool>(m_selected));
    if (!m_selected) return;
    const Level* level = m_selected->getLevel();
    m_cost.show(ui::captioned("cost", std::to_string(level->getEnergy())), false, HAlign::Left);
    // With a maximum of 3 and one clear, the line reads 2/3. After the third clear it reads 0/3
    // and the reset plus appears.
    const int64_t runsLeft = int64_t{level->getClearTimesMax()} - m_selected->getClearTimes();
    m_runs.show(ui::captioned("challenge", outOf(runsLeft, level->getClearTimesMax())), runsLeft == 0, HAlign::Left);
}

// Touches

bool CampaignDetailPopupLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    // The base class goes first, and a result it has handled is not looked at again. A SelectLevel
    // result counts as handled here even if it carries no level or another button, but then the
    // selection stays as it was.
    if (ValdrunePopupLayer::onMessageLayerResult(button, tag, userObject)) return true;
    if (tag != Command::SelectLevel) return false;
    if (LevelData* level = userObject.as<LevelData>(); level && button == kButtonOk) {
        m_selected = level;
        updateByData();
    }
    return true;
}

// Shared by the manual start and the automatic run. A locked level is reported before used-up
// runs, so one touch gives one message; with nothing selected it refuses silently.
bool CampaignDetailPopupLayer::requireRunnableLevel() const {
    if (!m_selected) return false;
    if (!m_selected->getIsUnlocked())
        toast("complete_prev_level_first");
    else if (m_selected->getClearTimes() >= m_selected->getLevel()->getClearTimesMax())
        toast("challenge_reach_max");
    else
        return true;
    return false;
}

void CampaignDetailPopupLayer::levelStartTouchCallback() {
    if (!requireRunnableLevel()) return;
    // Applies to the manual start only. The automatic run asks for a full star rank instead.
    const int required = m_selected->getLevel()->getStrongholdLevel();
    if (ownBuildingLevel(BuildingId::Stronghold) < required)
        return ToastSprite::show(tr("no_enough_stronghold_level", required));
    showNextPopupLayer(screens::createAttackPrepare(AttackPurpose::CampaignLevel, m_selected), PopupMode::StepAside);
}

/// The server decides about tickets and energy.
void CampaignDetailPopupLayer::autoRunTouchCallback() {
    if (!requireRunnableLevel()) return;
    // Spares a request that the server would refuse; onAutoRunReply uses the same text for
    // Reason::NoRight.
    if (m_selected->getClearRank() < Level::kStarsMax) return toast("three_star_clear_first");
    sendRequest<ProtocolLevelAutoRun>(m_selected);
}

void CampaignDetailPopupLayer::chestTouchCallback() {
    // Tested before the stars, so that a player who has emptied all chests is not told to collect
    // more.
    if (m_campaign->getRewardProgress() >= CampaignData::kAllChestsClaimed) return toast("all_campaign_reward_claimed");
    if (m_campaign->getStarCount() < m_campaign->getCurrentRewardThreshold()) return toast("collect_more_star_first");
    sendRequest<ProtocolClaimCampaignReward>(getCampaign()->getId());
}

void CampaignDetailPopupLayer::resetTouchCallback() {
    if (m_selected) sendRequest<ProtocolLevelDataReset>(m_selected);
}

// Replies

bool CampaignDetailPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    // Replies the base class has handled stop here. Of the rest, only the three kinds this popup
    // sends are taken, and false leaves others to whoever else listens.
    if (ValdrunePopupLayer::onReceiveNetResponse(reply)) return true;
    if (reply->as<ProtocolLevelDataReset>())
        onResetReply(*reply);
    else if (const auto* autoRun = reply->as<ProtocolLevelAutoRun>())
        onAutoRunReply(*autoRun);
    else if (const auto* chest = reply->as<ProtocolClaimCampaignReward>())
        onChestReply(*chest);
    else
        return false;
    return true;
}

void CampaignDetailPopupLayer::onResetReply(const YkProtocol& reply) {
    // Too few reset items bring up a prompt for them. The level's lines are refreshed only after a
    // success.
    if (reply.failedWith(Reason::NotEnough)) ValdruneMainLayer::showNotEnoughPrompt(ItemId::CampaignLevelReset);
    if (!reply.succeeded()) return;
    updateByData();
    toast("reset_success");
}

void CampaignDetailPopupLayer::onAutoRunReply(const ProtocolLevelAutoRun& reply) {
    updateByData(); // A refusal, too, corrects the runs, the energy or the tickets.
    if (reply.succeeded()) return showVictory(RunMode::Automatic, reply);

    toastFailure(&reply, {{Reason::NoRight, "three_star_clear_first"}, {Reason::NotAllowed, "challenge_reach_max"}});
    // The two prompts stand for different shortages: NotEnough means energy here, and WrongState
    // means tickets.
    if (reply.failedWith(Reason::NotEnough)) ValdruneMainLayer::showNotEnoughPrompt(Status::Energy);
    if (reply.failedWith(Reason::WrongState)) ValdruneMainLayer::showNotEnoughPrompt(ItemId::AutoRunTicket);
    showLevelUpIfAny(reply);
}

void CampaignDetailPopupLayer::onChestReply(const ProtocolClaimCampaignReward& reply) {
    // Refreshes first, so the chest behind the reward popup already shows its new threshold and
    // shine.
    updateByData();
    if (reply.succeeded()) showPopup(RewardPopupLayer::create(reply.getRewardArray()));
    toastFailure(&reply, {{Reason::AlreadyDone, "all_campaign_reward_claimed"}});
}
