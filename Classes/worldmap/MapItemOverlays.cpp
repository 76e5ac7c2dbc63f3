#include "worldmap/MapItemOverlays.h"

#include "data/worldmap/WorldMapItem.h"
#include "engine/scene/Actions.h"
#include "worldmap/MapPictures.h"

bool MapItemOverlay::init() {
    m_picture = addFrame(this, kCellFrame);
    return true;
}

void MapItemOverlay::refresh(WorldMapItem* item) {
    showFrame(m_picture, item->getImageName());
}

// City

bool WorldMapItemCitySprite::init() {
    m_antiAttackBase = addFrame(this, "map_city_anti_attack_base.png");
    MapItemOverlay::init();
    m_antiAttack = addFrame(this, "map_city_anti_attack.png");

    const Rect eye = frameShape(this, "map_city_anti_scout.png", {0.5f, 0.9f}, 0.4f);
    m_antiScout = addFrame(this, "map_city_anti_scout.png", eye);
    m_antiScoutGlow = addFrame(this, "map_city_anti_scout_glow.png", eye);
    m_antiScoutGlow->runAction(
        act::forever(act::sequence({act::fadeOut(1), act::delay(0.5f), act::fadeIn(1), act::delay(1)})));
    return true;
}

void WorldMapItemCitySprite::addNamePlate() {
    constexpr float kY = 0.15f;
    constexpr Size kName(0.9f, 0.175f);
    const Size flag = frameShape(this, "flag_us.png", {}, 0.2625f).size();
    const float plateWidth = kName.width + 0.06f + flag.width / 2;
    m_flagBounds = {{0.5f - plateWidth / 2, kY}, flag};

    ui::image(this, "bg_black_transparent.png", {0.5f, kY, plateWidth, kName.height});
    m_flag = addFrame(this, kCellFrame, m_flagBounds);
    m_nameLabel = ui::label(this, "", 0.14f,
                            ui::fromLeft(m_flagBounds.x + flag.width / 2 + 0.02f, kY, kName.width, kName.height));
}

void WorldMapItemCitySprite::setVisible(bool visible) {
    MapItemOverlay::setVisible(visible);
    if (visible) return;
    m_city = nullptr;
    updateByDataPeriod();
}

void WorldMapItemCitySprite::refresh(WorldMapItem* item) {
    MapItemOverlay::refresh(item);
    m_city = dynamic_cast<WorldMapItemCity*>(item);

    if (!m_nameLabel) addNamePlate();
    if (item->getName() != m_name) m_nameLabel->setString(m_name = item->getName());
    const std::string country = item->getPlayer() ? item->getPlayer()->getCountry() : "";
    showFrame(m_flag, strFormat("flag_%s.png", country.c_str()), m_flagBounds);
    updateByDataPeriod();
}

void WorldMapItemCitySprite::updateByDataPeriod() {
    const bool isShielded = m_city && m_city->isAntiAttack();
    m_antiAttackBase->setVisible(isShielded);
    m_antiAttack->setVisible(isShielded);

    const bool isVeiled = m_city && m_city->isAntiScout();
    m_antiScout->setVisible(isVeiled);
    showAnimated(m_antiScoutGlow, isVeiled);
}

// Wonder

bool WorldMapItemWonderSprite::init() {
    MapItemOverlay::init();
    constexpr const char* kRays = "map_item_wonder_effect_1.png";
    m_rays = addFrame(this, kRays, frameShape(this, kRays, {0.5f, 0.585f}, 0.35f));
    m_rays->runAction(act::forever(act::rotateBy(5, 360)));

    const auto drift = [this](float share) {
        return act::easeSineInOut(act::moveBy(2, {0, share * getContentSize().height}));
    };
    m_crystal = addFrame(this, "map_item_wonder_effect_0.png");
    m_crystal->runAction(act::forever(act::sequence({drift(-0.05f), drift(0.05f)})));
    return true;
}

void WorldMapItemWonderSprite::setVisible(bool visible) {
    MapItemOverlay::setVisible(visible);
    showAnimated(m_rays, visible);
    showAnimated(m_crystal, visible);
}
