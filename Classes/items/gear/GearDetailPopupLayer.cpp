/*
 * Shows one piece of gear with its gems, rune and description, and sends the requests to equip,
 * break, evolve or change its rune. A button either sends its request at once or asks first, in
 * which case onMessageLayerResult sends it on OK. Replies arrive in onReceiveNetResponse, which
 * hands each to its own handler for toasts, sounds and a refresh. What is on screen is filled in
 * by updateByData, which first swaps m_gear for the current record and closes the popup if there
 * is none, except after a successful break.
 */
#include "items/gear/GearDetailPopupLayer.h"

#include "data/campaign/CampaignSkillCache.h"
#include "data/progress/FeatureUnlock.h"
#include "items/DescriptionBox.h"
#include "items/gear/GearResultPopupLayer.h"
#include "items/gear/GearSelectPopupLayer.h"
#include "items/gear/GearSprite.h"
#include "items/gear/GemSprite.h"
#include "protocol/gear/ProtocolGearBreak.h"
#include "protocol/gear/ProtocolGearEmbed.h"
#include "protocol/gear/ProtocolGearEvolve.h"
#include "protocol/gear/ProtocolGearUse.h"
#include "shell/Requests.h"
#include "shell/ValdruneMainLayer.h"
#include "shell/popups/RewardPopupLayer.h"
#include "shell/widgets/CostSprite.h"
#include "shell/widgets/FramedIcon.h"
#include "shell/widgets/ToastSprite.h"

namespace {

// Tell apart the popups whose results come back to onMessageLayerResult: two questions, and the
// rewards of a break.
enum : int { kTagBreakQuestion = 2401000, kTagBreakRewardsSeen, kTagEvolveQuestion };

constexpr const char* kEquipSound = "equip_gear.mp3";
constexpr const char* kEmbedSound = "embed_gear.mp3";
constexpr ui::Skin kSheetSkin{"bg_table_item_1.png", {40, 40, 520, 220}};
constexpr float kPanelHeight = 0.9f;
/// The edges of the main panel's content, in fractions of its width.
constexpr float kLeft = 0.07f;
constexpr float kRight = 0.93f;

// A piece whose definition the table does not know is shown as gone; nothing here reads its definition unasked.

bool canEvolve(const GearData* gear) {
    // The check for a definition comes first, so this is false for an unknown piece rather than a
    // crash.
    return gear->getGear() && gear->getGear()->getEvolveGearId() != Gear::kNoEvolution;
}

bool hasTopQuality(const GearData* gear) {
    return gear->getQuality() == GearCache::getInstance()->getQualityMax();
}

// Empty for a piece without a definition. The line on the bonus chance appears only while the
// piece can still evolve.
std::string descriptionOf(const GearData* gear) {
    if (!gear->getGear()) return {};
    std::string text = strFormat("Lv %d\n", gear->getGear()->getLevel()) + gear->getFullEffectText();
    // The chance is held in hundredths of the number shown; dividing by 100.0 keeps the fraction,
    // so 250 reads 2.5.
    if (canEvolve(gear)) text += tr("ehance_bonus_chance", gear->getEnhanceBonusChance() / 100.0);
    return text;
}

} // namespace

GearDetailPopupLayer* GearDetailPopupLayer::create(GearData* gear) {
    return makeTemporary<GearDetailPopupLayer>(gear);
}

GearDetailPopupLayer::GearDetailPopupLayer(GearData* gear) : m_gear(gear) {
    setTag(kTag);
    addSoundFile(kEquipSound);
    addSoundFile(kEmbedSound);
}

// Layout

void GearDetailPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float gemWidth = 0.42f * getScreenRatioFactor();
    const float mainWidth = 0.54f * getScreenRatioFactor();
    // The two panels touch and are centred as a pair: with a ratio factor of 1 the margin is 0.02,
    // the gems span 0.02 to 0.44 and the main panel 0.44 to 0.98.
    const float margin = (1 - gemWidth - mainWidth) / 2;
    addGemPanel(ui::fromLeft(margin, 0.5f, gemWidth, kPanelHeight));

    // Must be set before the calls below, since across measures everything from this rectangle.
    m_mainPanel = ui::fromRight(1 - margin, 0.5f, mainWidth, kPanelHeight);
    ui::panel(this, ui::kPopupSkin, m_mainPanel);
    ui::panel(this, kSheetSkin, across(0.04f, 0.96f, 0.555f, 0.72f));
    addHeader();
    m_description = DescriptionBox::create(0.037f, across(kLeft, kRight, 0.55f, 0.29f), this);
    addRuneRow();
    addBottomRow();
    createTitleButton(gemWidth + mainWidth, kPanelHeight);
    // Comes last because it writes to the icon, labels and buttons that the calls above create.
    updateByData();
}

// Turns fractions of the main panel's width into popup coordinates; y and height are passed
// through unchanged. The panel's x is its centre, hence the 0.5: for a panel centred at 0.71 and
// 0.54 wide, 0.07 to 0.93 starts at 0.4778 and is 0.4644 wide.
Rect GearDetailPopupLayer::across(float from, float to, float y, float height) const {
    return ui::fromLeft(m_mainPanel.x + (from - 0.5f) * m_mainPanel.width, y, (to - from) * m_mainPanel.width, height);
}

Rect GearDetailPopupLayer::iconBounds(float y, float height) const {
    // The frame's width is divided by the panel's because across multiplies by it again; the icon
    // thus keeps its proportions.
    return across(kLeft, kLeft + ui::widthOf(this, FramedIcon::kPlainFrame, height) / m_mainPanel.width, y, height);
}

// Takes a member function so that each button names its callback directly; the node is returned
// for those that are hidden later.
Node* GearDetailPopupLayer::addButton(const char* key, const Rect& bounds, void (GearDetailPopupLayer::*onTap)()) {
    return ui::button(this, "bg_button_7.png", tr(key), bounds, [this, onTap] { (this->*onTap)(); });
}

void GearDetailPopupLayer::addGemPanel(const Rect& panel) {
    ui::panel(this, ui::kPopupSkin, panel);
    for (int slot = 0; slot < GearCache::getInstance()->getGemMax(); ++slot) {
        // Slots run downwards from the top: 0, 1 and 2 sit at 0.788, 0.5045 and 0.221. The step
        // exceeds the height of 0.27, which leaves a gap of 0.0135.
        const float y = 0.788f - 0.2835f * static_cast<float>(slot);
        GemSprite::create(m_gear, slot, {panel.x, y, 0.84f * panel.width, 0.27f}, this);
    }
}

void GearDetailPopupLayer::addHeader() {
    m_icon = ui::addPassive<GearIcon>(this, iconBounds(0.8f, 0.163f));
    ui::image(this, "bg_text_0.png", across(0.32f, kRight, 0.85f, 0.062f));
    m_name = ui::label(this, "", 0.042f, across(0.34f, 0.89f, 0.85f, 0.062f),
                       {.align = HAlign::Left, .edge = ui::Edge::Shadow});
    addButton("enhance", across(0.39f, 0.65f, 0.76f, 0.085f), &GearDetailPopupLayer::enhanceTouchCallback);
    addButton("evolve", across(0.67f, kRight, 0.76f, 0.085f), &GearDetailPopupLayer::evolveTouchCallback);
}

void GearDetailPopupLayer::addRuneRow() {
    m_runeIcon = FramedIcon::create("", iconBounds(0.305f, 0.12f), this);
    ui::image(this, "bg_text_14.png", across(0.25f, 0.655f, 0.305f, 0.17f));
    m_runeText = ui::label(this, "", 0.03f, across(0.265f, 0.64f, 0.305f, 0.16f), {.align = HAlign::Left});
    addButton("change_rune", across(0.67f, kRight, 0.345f, 0.085f), &GearDetailPopupLayer::runePlusTouchCallback);
    // The 0 is a placeholder until showRune sets the cost for this piece.
    m_runeCost = CostSprite::create(Status::RuneEssence, 0, HAlign::Right, PlusMode::Never,
                                    across(0.67f, 1, 0.255f, 0.062f), getPriority(), this);
}

void GearDetailPopupLayer::addBottomRow() {
    // Equip and unequip share one place; updateByData shows whichever fits the piece's state and
    // hides the other.
    const Rect left = across(0.16f, 0.44f, 0.13f, 0.092f);
    m_equipButton = addButton("equip", left, &GearDetailPopupLayer::equipTouchCallback);
    m_unequipButton = addButton("unequip", left, &GearDetailPopupLayer::unequipTouchCallback);
    addButton("break", across(0.56f, 0.84f, 0.13f, 0.092f), &GearDetailPopupLayer::breakTouchCallback);
}

void GearDetailPopupLayer::updateByData() {
    // After a break the piece may have no current record, and the lookup below would then close
    // this popup while the rewards are still on view.
    if (m_isBroken) return;
    // The record may have been replaced by another object since the last update, so m_gear is
    // renewed before anything is drawn from it.
    GearData* current = currentRecordOf(m_gear);
    if (!current) return backCallback();
    m_gear = current;

    ValdrunePopupLayer::updateByData();
    m_icon->show(m_gear);
    m_name->setString(m_gear->getFullName());
    m_description->setText(descriptionOf(m_gear));
    showRune();
    m_equipButton->setVisible(!m_gear->getIsUsed());
    m_unequipButton->setVisible(m_gear->getIsUsed());
}

void GearDetailPopupLayer::showRune() {
    const CampaignSkill* rune = m_gear->getCampaignSkill();
    m_runeIcon->setImage(rune ? rune->getImage() : "face_unknown.png");
    m_runeText->setString(rune ? rune->getName() + ":" + rune->getFinalDescription() : tr("no_rune_embed"));
    m_runeCost->setNum(m_gear->getGear() ? m_gear->getGear()->getChangeRuneCost() : 0);
}

// Buttons

void GearDetailPopupLayer::equipTouchCallback() {
    // Equipping and unequipping use the same request; the reply's getUsed tells onUseReply which
    // of them it was.
    sendRequest<ProtocolGearUse>(m_gear, true);
}

void GearDetailPopupLayer::unequipTouchCallback() {
    sendRequest<ProtocolGearUse>(m_gear, false);
}

void GearDetailPopupLayer::breakTouchCallback() {
    askQuestion(tr("gear_break_prompt"), kTagBreakQuestion);
}

void GearDetailPopupLayer::evolveTouchCallback() {
    // Without a definition there is nothing to evolve, so the display is brought up to date
    // instead.
    if (!m_gear->getGear()) return updateByData();
    // Checked before quality, so that a piece at the end of its line is not told to raise its
    // quality for nothing.
    if (!canEvolve(m_gear)) return toast("gear_already_max_level");
    if (!hasTopQuality(m_gear)) return toast("gear_max_quality_required");
    // The prompt puts the cost beside the essence held but does not compare them; a shortage comes
    // back as Reason::NotEnough in onEvolveReply.
    askQuestion(tr("gear_evolve_prompt", m_gear->getEvolveGearEssenceCost(), Player::getInstance()->getGearEssence()),
                kTagEvolveQuestion);
}

void GearDetailPopupLayer::enhanceTouchCallback() {
    if (!m_gear->getGear()) return updateByData();
    // Turned away here, so the selection opens only for a piece whose quality can still rise.
    if (hasTopQuality(m_gear)) return toast("gear_already_max_quality");
    showNextPopupLayer(GearSelectPopupLayer::create(m_gear, kEveryGearType, {m_gear}), PopupMode::StepAside);
}

void GearDetailPopupLayer::runePlusTouchCallback() {
    // Sent without a question, unlike breaking and evolving; nothing is sent if the feature check
    // fails.
    if (requireFeature(Feature::EmbedRune)) sendRequest<ProtocolGearEmbed>(m_gear->getId());
}

bool GearDetailPopupLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    if (ValdrunePopupLayer::onMessageLayerResult(button, tag, userObject)) return true;
    const bool isOk = button == kButtonOk;
    // A known tag is claimed whichever button was pressed, so a refusal ends here too.
    switch (tag) {
    case kTagBreakQuestion:
        if (isOk) sendRequest<ProtocolGearBreak>(m_gear->getId());
        return true;
    case kTagBreakRewardsSeen:
        // The broken piece's popup stays open beneath the rewards and closes once they are
        // confirmed.
        if (isOk) backCallback();
        return true;
    case kTagEvolveQuestion:
        if (isOk) sendRequest<ProtocolGearEvolve>(m_gear->getId());
        return true;
    default: return false;
    }
}

// Replies

bool GearDetailPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (ValdrunePopupLayer::onReceiveNetResponse(reply)) return true;
    // These two are left unclaimed, for the list beneath.
    if (const auto* use = reply->as<ProtocolGearUse>()) onUseReply(use);
    if (const auto* breaking = reply->as<ProtocolGearBreak>()) onBreakReply(breaking);

    // Gear use and gear break have no case here, so after their handlers have run they fall
    // through to false.
    switch (reply->getID()) {
    case MessageId::GearEmbed: onRuneReply(reply); return true;
    case MessageId::GearRemoveGem: onRemoveGemReply(reply); return true;
    case MessageId::GearEvolve: onEvolveReply(reply); return true;
    default: return false;
    }
}

void GearDetailPopupLayer::onUseReply(const ProtocolGearUse* reply) {
    if (reply->succeeded()) {
        toast(reply->getUsed() ? "equip_success" : "unequip_success");
        refreshScene();
        Yk::sharedYk()->playSound(kEquipSound, false);
    } else if (reply->failedWith(Reason::NotEnough) && m_gear->getGear()) {
        // The toast names the unlock level for this type of gear, which is why the branch needs
        // the definition; without one, nothing is shown.
        const int level = GearCache::getInstance()->getUnlockLevel(m_gear->getGear()->getType());
        ToastSprite::show(tr("level_unlock_requirement_for_gear", level));
    } else if (reply->failedWith(Reason::WrongState)) {
        toast("prisoner_cannot_use_gear");
    }
}

void GearDetailPopupLayer::onBreakReply(const ProtocolGearBreak* reply) {
    if (reply->succeeded()) {
        // Set before the rewards open, so that no update from here on looks for the piece's record
        // and closes this popup early.
        m_isBroken = true;
        return showNextPopupLayer(RewardPopupLayer::create(tr("return"), kTagBreakRewardsSeen, reply->getRewardArray()),
                                  PopupMode::OnTop);
    }
    toastGearNotSpent(reply);
    // With Reason::AlreadyDone there is no piece left to show, so the popup closes; after other
    // failures it stays open.
    if (reply->failedWith(Reason::AlreadyDone)) backCallback();
}

void GearDetailPopupLayer::onRuneReply(const YkProtocol* reply) {
    if (reply->succeeded()) {
        refreshScene();
        Yk::sharedYk()->playSound(kEmbedSound, false);
    } else if (reply->failedWith(Reason::NotEnough)) {
        // The shortage can only be of rune essence, the currency that m_runeCost shows.
        ValdruneMainLayer::showNotEnoughPrompt(Status::RuneEssence);
    } else if (reply->failedWith(Reason::NotAllowed)) {
        toast("gear_should_have_rune_first");
    }
}

void GearDetailPopupLayer::onRemoveGemReply(const YkProtocol* reply) {
    // Reason::AlreadyDone counts as success, since the gem is out either way: the player gets the
    // same toast and refresh, and only the sound is left out.
    if (!reply->succeeded() && !reply->failedWith(Reason::AlreadyDone)) return;
    toast("gem_remove_success");
    refreshScene();
    if (reply->succeeded()) Yk::sharedYk()->playSound(kEmbedSound, false);
}

void GearDetailPopupLayer::onEvolveReply(const YkProtocol* reply) {
    if (reply->succeeded()) {
        // Opened before the refresh, with the record that this popup holds when the reply arrives.
        showPopup(GearForgeResultPopupLayer::create(m_gear));
        refreshScene();
    } else if (reply->failedWith(Reason::NotEnough)) {
        ValdruneMainLayer::showNotEnoughPrompt(Status::GearEssence);
    } else {
        // These two repeat the checks of evolveTouchCallback with the same texts, for a refusal
        // that comes from the server instead.
        toastFailure(reply,
                     {{Reason::Limit, "gear_already_max_level"}, {Reason::NotAllowed, "gear_max_quality_required"}});
    }
}
