/*
 * Shows one gem slot of a piece of gear and lets the player fill or empty it. Each update first
 * exchanges the held record for the player's present one and then reads the slot from it. Setting
 * a gem leads through the inventory, which gets the piece's id and the slot to fill, whereas
 * removing one is a single request. Neither changes the display directly; the next update does.
 */
#include "items/gear/GemSprite.h"

#include "data/Arithmetic.h"
#include "data/city/BuildingId.h"
#include "items/gear/GearSprite.h"
#include "items/inventory/InventoryPopupLayer.h"
#include "protocol/gear/ProtocolGearRemoveGem.h"
#include "shell/Requests.h"
#include "shell/widgets/FramedIcon.h"
#include "shell/widgets/ToastSprite.h"

namespace {

std::string effectOf(const Item* gem) {
    // A gem keeps the kind of its bonus in its param and the size in its sub param, which is
    // brought into int range for the text.
    const auto type = static_cast<EffectType>(gem->getParam());
    return Effect::type2Title(type) + Effect::type2TitleRight(type, saturatedInt(gem->getSubParam()));
}

} // namespace

GemSprite* GemSprite::create(GearData* gear, int slot, const Rect& bounds, ValdrunePopupLayer* popup) {
    return ui::add<GemSprite>(popup, bounds, gear, slot, popup);
}

GemSprite::GemSprite(GearData* gear, int slot, ValdrunePopupLayer* popup)
    : m_gear(gear), m_slot(slot), m_popup(popup) {}

bool GemSprite::init() {
    constexpr float kMargin = 0.04f;
    ui::panel(this, ui::kPlainSkin);
    const float pictureWidth = ui::widthOf(this, FramedIcon::kPlainFrame, 0.63f);
    m_icon = FramedIcon::create("", ui::fromLeft(kMargin, 0.5f, pictureWidth, 0.63f), this);

    const float left = pictureWidth + 1.5f * kMargin;
    const Rect plate = ui::fromLeft(left, 0.78f, 1 - kMargin - left, 0.22f);
    const float textWidth = 0.94f * plate.width;
    ui::image(this, "bg_text_13.png", plate);
    m_name = ui::label(this, "", 0.14f, {plate.x, plate.y, textWidth, plate.height},
                       {.align = HAlign::Left, .edge = ui::Edge::Shadow});
    m_effect =
        ui::label(this, "", 0.13f, {plate.x, 0.55f, textWidth, 0.2f}, {.color = ui::kGold, .align = HAlign::Left});

    // Both buttons share one place, and updateByData shows just one of them, depending on whether
    // the slot holds a gem.
    const Point place{plate.x, 0.25f};
    m_embedButton =
        ui::button(this, "bg_button_7.png", tr("embed_gem"), place, 0.32f, [this] { embedTouchCallback(); });
    m_unembedButton =
        ui::button(this, "bg_button_7.png", tr("unembed_gem"), place, 0.32f, [this] { unembedTouchCallback(); });
    return true;
}

void GemSprite::updateByData() {
    // If the piece is gone, the old record stays, so the lines below and the buttons still have
    // one to read.
    if (GearData* current = currentRecordOf(m_gear)) m_gear = current;
    const Item* gem = Utils::elementOrZero(m_gear->getGemArray(), m_slot);
    m_icon->setImage(gem ? gem->getBgImageFileName() : "face_unknown.png");
    m_name->setString(gem ? gem->getText() : tr("no_gem_embed"));
    m_effect->setString(gem ? effectOf(gem) : tr("no_effect"));
    m_embedButton->setVisible(!gem);
    m_unembedButton->setVisible(gem);
}

void GemSprite::embedTouchCallback() {
    const int level = GearCache::getInstance()->getGemSlotUnlockLevel(m_slot);
    // Each slot has its own required level, and reaching it exactly is enough: with 5 required,
    // level 4 gets the toast and level 5 goes on.
    if (Player::getInstance()->getBuildingLevel(BuildingId::Stronghold) < level) {
        return ToastSprite::show(tr("no_enough_stronghold_level", level));
    }
    // The inventory's detail pane reads the piece's id and the slot back from this when it sends
    // the embed request.
    const auto socket = makeRef<GearGemEmbedParam>(m_gear->getId(), m_slot);
    m_popup->showNextPopupLayer(InventoryPopupLayer::create(InventoryMode::EmbedGem, socket), PopupMode::StepAside);
}

void GemSprite::unembedTouchCallback() {
    sendRequest<ProtocolGearRemoveGem>(m_gear->getId(), m_slot);
}
