/*
 * Draws a piece of gear, either as a framed picture or as a full list card. A card builds its
 * children once in init and afterwards only refills them. Setting another record triggers that
 * refill, so one card can be reused for different pieces. Records can be replaced while a view
 * still holds the old one, and the lookup at the end finds the player's present record by id.
 */
#include "items/gear/GearSprite.h"

#include "data/campaign/CampaignSkillCache.h"
#include "data/items/GearData.h"
#include "data/items/Item.h"
#include "data/player/Player.h"
#include "shell/Rows.h"
#include "shell/widgets/FramedIcon.h"

namespace {

constexpr const char* kEmptySocket = "frame_dark.png";
constexpr float kMargin = 0.02f;

} // namespace

bool GearIcon::init() {
    m_icon = FramedIcon::create("", ui::kFull, this);
    m_equippedTag = ui::image(this, "tag_equipped.png");
    return true;
}

void GearIcon::show(const GearData* gear) {
    m_icon->setImage(gear->getGear() ? gear->getGear()->getImageFileName() : "");
    m_icon->setFrameImage(gear->getFrameImageName());
    m_equippedTag->setVisible(gear->getIsUsed());
}

GearSprite* GearSprite::create(GearData* gear, const Rect& bounds, int priority, Node* parent) {
    auto* card = ui::add<GearSprite>({parent, priority}, bounds);
    card->setGearData(gear);
    return card;
}

bool GearSprite::init() {
    // The parts are laid out from the picture outwards: level and sockets take their places from
    // its bounds, so it has to be measured first.
    rows::addPaper(this, rows::kPaper, 1);
    const Rect picture = ui::fromLeft(kMargin, 0.5f, ui::widthOf(this, FramedIcon::kPlainFrame, 0.95f), 0.95f);
    m_icon = ui::addPassive<GearIcon>(this, picture);
    addLevel(picture);

    // One margin lies before the picture and one between it and the name plate.
    const float left = picture.width + 2 * kMargin;
    const Rect plate = ui::fromLeft(left, 0.7375f, 1 - kMargin - left, 0.2625f);
    ui::image(this, "bg_text_0.png", plate);
    m_name = ui::label(this, "", 0.228f, {plate.x, plate.y, 0.94f * plate.width, plate.height},
                       {.align = HAlign::Left, .edge = ui::Edge::Shadow});
    addSockets(picture.x + picture.width / 2);
    return true;
}

void GearSprite::addLevel(const Rect& picture) {
    auto* line = ui::addPassive<YkNode>(this, {picture.x, 0.19f, picture.width, 0.25f});
    m_levelCaption = ui::icon(line, "text_level.png", {0, 0.5f}, 1);
    m_level = ui::digits(line, ui::kWhiteDigits, 0, {0.5f, 0.5f, 1, 0.8f});
}

/// The rune's socket follows the picture; the gems' sockets end at the card's right margin.
void GearSprite::addSockets(float pictureRight) {
    constexpr float kHeight = 0.38f;
    const float width = ui::widthOf(this, kEmptySocket, kHeight);
    const auto addSocket = [&](float x) {
        return ui::addPassive<FramedIcon>(this, ui::fromLeft(x, 0.2625f, width, kHeight));
    };
    m_rune = addSocket(pictureRight);
    // Room is kept for three sockets that touch each other. With a width of 0.1 they start at
    // 0.68, 0.78 and 0.88, and the last ends at 0.98, one margin from the edge.
    const float firstGem = 1 - kMargin - 3 * width;
    for (int slot = 0; slot < GearCache::getInstance()->getGemMax(); ++slot) {
        m_gems.push_back(addSocket(firstGem + static_cast<float>(slot) * width));
    }
}

void GearSprite::updateByData() {
    // A record without a definition counts as no piece. Leaving early matters, because the lines
    // below read both without a check.
    setVisible(m_gear && m_gear->getGear());
    if (!isVisible()) return;
    m_icon->show(m_gear);
    m_name->setString(m_gear->getFullName());
    showLevel();
    showSockets();
}

void GearSprite::showLevel() {
    m_level->setNum(m_gear->getGear()->getLevel());
    // The caption and number are centred as a pair, which has to be redone after each change of
    // the number since its width varies.
    ui::lineUp({m_levelCaption, m_level}, HAlign::Center);
}

void GearSprite::showSockets() {
    const CampaignSkill* rune = m_gear->getCampaignSkill();
    m_rune->setImage(rune ? rune->getImage() : kEmptySocket);
    for (int slot = 0; slot < std::ssize(m_gems); ++slot) {
        // The loop runs over the sockets, not the gems, so a slot without a gem is reset to the
        // empty frame when the card changes pieces.
        const Item* gem = Utils::elementOrZero(m_gear->getGemArray(), slot);
        m_gems[slot]->setImage(gem ? gem->getBgImageFileName() : kEmptySocket);
    }
}

GearData* GearSprite::getGearData() const {
    return m_gear;
}

void GearSprite::setGearData(GearData* gear) {
    m_gear = gear;
    updateByData();
}

GearData* currentRecordOf(const GearData* gear) {
    // Only the id of the passed record is read, so an outdated record will do. Callers must be
    // ready for null.
    GearData* current = Player::getInstance()->getGearDataById(gear->getId());
    return current && current->getGear() ? current : nullptr;
}
