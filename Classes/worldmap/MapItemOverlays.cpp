/*
 * Draws what stands on a map cell: a picture for any item, with a name plate and protection signs
 * for a city, and moving effects for a wonder. init makes the child nodes and must run before the
 * other methods, which use them unchecked. refresh then puts an item's data into the nodes, so one
 * overlay can show different items in turn. The city's signs are set apart from that in
 * updateByDataPeriod, since protection can change while the item stays the same.
 */
#include "worldmap/MapItemOverlays.h"

#include "data/worldmap/WorldMapItem.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Actions.h"
#include "worldmap/MapPictures.h"

namespace {

constexpr float kNameY = 0.15f;
constexpr float kNameFontSize = 0.14f;
constexpr float kNameWidthMax = 0.9f;
constexpr float kNameHeight = 0.175f;
constexpr float kFlagHeight = 0.2625f;

} // namespace

bool MapItemOverlay::init() {
    m_picture = ui::frame(this, kCellFrame);
    return true;
}

void MapItemOverlay::refresh(WorldMapItem* item) {
    showFrame(m_picture, item->getImageName());
}

// City

bool WorldMapItemCitySprite::init() {
    // Made before the picture, with its counterpart made after it, so that the picture lies
    // between the two.
    m_antiAttackBase = ui::frame(this, "map_city_anti_attack_base.png");
    MapItemOverlay::init();
    m_antiAttack = ui::frame(this, "map_city_anti_attack.png");

    const Rect eye = ui::frameShape(this, "map_city_anti_scout.png", {0.5f, 0.9f}, 0.4f);
    m_antiScout = ui::frame(this, "map_city_anti_scout.png", eye);
    m_antiScoutGlow = ui::frame(this, "map_city_anti_scout_glow.png", eye);
    // One round of the glow takes 3.5 seconds: 1 to fade out, 0.5 dark, 1 to fade in and 1 lit.
    m_antiScoutGlow->runAction(
        act::forever(act::sequence({act::fadeOut(1), act::delay(0.5f), act::fadeIn(1), act::delay(1)})));
    return true;
}

void WorldMapItemCitySprite::showName(const std::string& name) {
    if (!m_nameLabel) {
        m_plate = ui::image(this, "bg_black_transparent.png");
        m_flag = ui::frame(this, kCellFrame);
        m_nameLabel = ui::label(this, "", kNameFontSize, {0.5f, kNameY, kNameWidthMax, kNameHeight});
    }
    m_nameLabel->setString(m_name = name);
    // The width is kept for layOutPlate, which runs on every refresh, while the text is measured
    // again just for a new name.
    m_nameWidth = std::min(kNameWidthMax, Utils::getTextWidth(name, kNameFontSize, kNameHeight, this));
}

/// The flag stands on the plate's left end, and the name follows it.
void WorldMapItemCitySprite::layOutPlate(const std::string& flag) {
    // A flag without a frame takes no width, and the plate shrinks to fit the name.
    const float flagWidth =
        SpriteFrameCache::shared().find(flag) ? ui::frameShape(this, flag, {}, kFlagHeight).width : 0;
    // Half of the flag overhangs the plate. With a name of 0.4 and a flag of 0.2 the plate is 0.56
    // wide and starts at 0.22; the name is centred at 0.54 and spans 0.34 to 0.74.
    const float plateWidth = m_nameWidth + 0.06f + flagWidth / 2;
    const float left = 0.5f - plateWidth / 2;
    Utils::setBounds({0.5f, kNameY, plateWidth, kNameHeight}, m_plate);
    showFrame(m_flag, flag, {left, kNameY, flagWidth, kFlagHeight});
    m_nameLabel->setPositionX((left + flagWidth / 2 + 0.02f + m_nameWidth / 2) * getContentSize().width);
}

void WorldMapItemCitySprite::setVisible(bool visible) {
    MapItemOverlay::setVisible(visible);
    if (visible) return;
    // A hidden overlay lets go of its city, and the update that follows then turns the signs and
    // the glow off. Showing it again restores nothing until the next refresh.
    m_city = nullptr;
    updateByDataPeriod();
}

void WorldMapItemCitySprite::refresh(WorldMapItem* item) {
    MapItemOverlay::refresh(item);
    // Null for an item that is not a city, which updateByDataPeriod takes as unprotected.
    m_city = dynamic_cast<WorldMapItemCity*>(item);

    if (!m_nameLabel || item->getName() != m_name) showName(item->getName());
    layOutPlate(formatText("flag_%s.png", item->getPlayer()->getCountry()));
    updateByDataPeriod();
}

void WorldMapItemCitySprite::updateByDataPeriod() {
    const bool isShielded = m_city && m_city->isAntiAttack();
    m_antiAttackBase->setVisible(isShielded);
    m_antiAttack->setVisible(isShielded);

    const bool isVeiled = m_city && m_city->isAntiScout();
    m_antiScout->setVisible(isVeiled);
    ui::setAnimating(m_antiScoutGlow, isVeiled);
}

// Wonder

bool WorldMapItemWonderSprite::init() {
    MapItemOverlay::init();
    m_rays = ui::frameIcon(this, "map_item_wonder_effect_1.png", {0.5f, 0.585f}, 0.35f);
    ui::spin(m_rays, 5);

    const auto drift = [this](float share) {
        return act::easeSineInOut(act::moveBy(2, {0, share * getContentSize().height}));
    };
    m_crystal = ui::frame(this, "map_item_wonder_effect_0.png");
    // The two moves are relative and cancel out, so the crystal is back at its starting height
    // every 4 seconds and does not wander.
    m_crystal->runAction(act::forever(act::sequence({drift(-0.05f), drift(0.05f)})));
    return true;
}

void WorldMapItemWonderSprite::setVisible(bool visible) {
    MapItemOverlay::setVisible(visible);
    ui::setAnimating(m_rays, visible);
    ui::setAnimating(m_crystal, visible);
}
