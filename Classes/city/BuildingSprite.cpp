/*
 * Draws a building in two complete sets of parts, one for the finished building and one for its
 * site, and switches between them. init() creates both sets and the smoke up front, then calls
 * updateByData(), which shows the set that fits the player's level. Each set has its own name
 * plate and hammer, and the hammer swings while a building order is pending. Images are sized
 * relative to the building's own picture, whose pixel size is measured in the constructor. Taps
 * are passed on to showBuildingLayer().
 */
#include "city/BuildingSprite.h"

#include "city/BuildNameSprite.h"
#include "city/CityUi.h"
#include "data/city/Building.h"
#include "data/city/GfxEffectParam.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ParticleBurst.h"
#include "shell/Frames.h"
#include "shell/effects/GfxEffect.h"

namespace {

constexpr const char* kHammerFrames = "construction_%d.png";
/// Above the decorations, which bring z-orders of their own.
constexpr int kSignsZOrder = 10;

Size pixelsOf(const std::string& image) {
    const Texture* texture = TextureCache::shared().require(image);
    // Never zero for a missing texture, because callers divide by the result.
    return texture ? texture->getContentSize() : Size(1, 1);
}

} // namespace

BuildingSprite* BuildingSprite::create(Building* building, const Rect& bounds, int priority, Node* parent) {
    auto* sprite = ui::add<BuildingSprite>({parent, priority}, bounds, building);
    sprite->setZOrder(building->getZOrder());
    return sprite;
}

Node* BuildingSprite::addSmoke(Node* parent, float height) {
    return ui::frameIcon(parent, "big_smoke_0.png", {0.5f, 0.5f}, height);
}

Action* BuildingSprite::createSmokeAnimation() {
    return Utils::createAnimate("big_smoke_%d.png", 19, 0.03f);
}

BuildingSprite::BuildingSprite(Building* building)
    : m_building(building), m_pixels(pixelsOf(building->getImageName())) {}

BuildingId BuildingSprite::getBuildingId() const {
    return m_building->getId();
}

bool BuildingSprite::init() {
    ui::imageButton(this, "bg_empty.png", ui::kFull, [this] { touchCallback(); });
    addPictures();
    // Decorations belong to the finished look only, so they go away with it while the site is
    // shown. An effect that could not be created is left out of the list.
    for (const GfxEffectParam* decoration : m_building->getGfxEffectParamArray())
        if (Node* effect = createGfxEffect(*decoration, this)) m_built.parts.push_back(effect);

    // Belongs to neither look, as it plays over the change from one to the other.
    m_smoke = addSmoke(this, 1);
    m_smoke->setZOrder(kSignsZOrder);
    m_smoke->setVisible(false);
    // Comes last because it uses both hammers and the smoke, which must exist by then.
    updateByData();
    return true;
}

Size BuildingSprite::sizeToScale(const std::string& image) const {
    const Size pixels = pixelsOf(image);
    // On a picture of 400 by 300 pixels, an image of 200 by 60 becomes 0.5 by 0.2 of this sprite.
    return {pixels.width / m_pixels.width, pixels.height / m_pixels.height};
}

void BuildingSprite::addPictures() {
    if (const std::string& shadow = m_building->getShadowImageName(); !shadow.empty()) {
        const Size size = sizeToScale(shadow);
        // Centred so that it touches the left and upper edges: a size of 0.5 by 0.2 puts the
        // centre at (0.25, 0.9).
        m_built.parts.push_back(ui::image(this, shadow, {{size.width / 2, 1 - size.height / 2}, size}));
    }
    m_built.parts.push_back(ui::image(this, m_building->getImageName()));

    // Stays 0 when the building has no site image, and the site's hammer is then placed from the
    // bottom edge.
    float siteHeight = 0;
    if (const std::string& site = m_building->getNotBuildImageName(); !site.empty()) {
        siteHeight = sizeToScale(site).height * m_building->getNotBuildHeight();
        m_site.parts.push_back(ui::icon(this, site, {0.5f, m_building->getNotBuildImagePosY()}, siteHeight));
    }
    addPlateAndHammer(m_built, m_building->getNamePosY(), m_building->getNamePosY());
    addPlateAndHammer(m_site, m_building->getNotBuildNamePosY(), siteHeight);
}

void BuildingSprite::addPlateAndHammer(Look& look, float plateY, float hammerY) {
    const BuildingCache* table = BuildingCache::getInstance();
    // The plate's share of the sprite grows as the picture gets smaller. With a table height of
    // 0.1 and a maximum of 600, a picture 300 pixels high gives 0.2 and one of 600 gives 0.1.
    const float height = table->getNameBgHeight() * static_cast<float>(table->getImageHeightMax()) / m_pixels.height;
    const Rect bounds = ui::shapeOf(this, m_building->getNameImageName(), {0.5f, plateY}, height);
    Node* plate = BuildNameSprite::create(m_building, bounds, getPriority(), this);
    plate->setZOrder(kSignsZOrder);
    look.parts.push_back(plate);

    const SpriteFrame* frame = SpriteFrameCache::shared().require("construction_0.png");
    const float hammerHeight = frame ? frame->getOriginalSize().height * 1.2f / m_pixels.height : 0;
    // Stands midway between the centre of the plate and its right end, lowered by a third of its
    // own height.
    look.hammer =
        ui::frameIcon(this, "construction_0.png", {0.5f + bounds.width / 4, hammerY - hammerHeight / 3}, hammerHeight);
    look.hammer->setZOrder(kSignsZOrder - 1); // behind the name, which it may reach
    look.hammer->setVisible(false);
}

void BuildingSprite::updateByData() {
    YkNode::updateByData();
    const int level = ownBuildingLevel(getBuildingId());
    const int levelBefore = std::exchange(m_shownLevel, level);
    // -1 means that no level has been shown yet, so opening the city raises no smoke. Going from 2
    // to 3 does, and any puff still running is stopped and starts over.
    if (levelBefore != -1 && levelBefore != level) {
        m_smoke->stopAllActions();
        m_smoke->runAction(act::sequence({act::show(), createSmokeAnimation(), act::hide()}));
    }
    const bool isUnderWay = ownPlayer()->getPendingOrder(OrderType::Building, getBuildingId()) != nullptr;
    // The two conditions exclude each other, so one look is always on and the other off.
    showLook(m_built, level >= 1, isUnderWay);
    showLook(m_site, level < 1, isUnderWay);
}

void BuildingSprite::showLook(const Look& look, bool isShown, bool isUnderWay) {
    for (Node* part : look.parts) ui::setAnimating(part, isShown);

    const bool isHammering = isShown && isUnderWay;
    // Updates come while the hammer is swinging, and without this return each would start the
    // swing again from its first frame.
    if (isHammering == look.hammer->isVisible()) return;
    look.hammer->setVisible(isHammering);
    look.hammer->stopAllActions();
    if (!isHammering) return;
    // The sparks fly at the turning point, between the swing forward and the same frames played in
    // reverse.
    look.hammer->runAction(act::forever(act::sequence({Utils::createAnimate(kHammerFrames, 3, 0.1f),
                                                       act::call([this](Node* hammer) { hammerBashCallback(hammer); }),
                                                       Utils::createReverseAnimate(kHammerFrames, 3, 0.1f)})));
}

void BuildingSprite::hammerBashCallback(const Node* hammer) {
    Node* sparks = ParticleBurst::create("spark.plist");
    // The sparks become a child of this sprite, like the hammer itself, so the hammer's position
    // can be used unchanged.
    sparks->setPosition(hammer->getPosition());
    // Scales with the window: a height of 640 gives a factor of 3.
    sparks->setScale(Director::shared().getWindowSize().height * 0.0046875f);
    addChild(sparks, kSignsZOrder);
}

void BuildingSprite::touchCallback() {
    showBuildingLayer(getBuildingId(), nullptr);
}
