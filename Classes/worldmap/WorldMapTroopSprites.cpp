/*
 * Draws marches on the world map. An army sprite settles its look once, in `init`, from the
 * march's phase and purpose; afterwards only its readiness for taps is brought up to date. A trail
 * sprite spreads arrows over its right half and sets each one moving. From then on every arrow
 * renews its own run whenever it reaches the end.
 */
#include "worldmap/WorldMapTroopSprites.h"

#include "data/player/Player.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "shell/widgets/ToastSprite.h"
#include "worldmap/MapPictures.h"
#include "worldmap/MarchRoute.h"
#include "worldmap/WorldMapBackgroundContainer.h"

namespace {

constexpr const char* kGearFrame = "tag_gear_0.png";
// Sets the arrows' speed whatever the trail's length: a trail half as wide as the window counts as
// 30 seconds for its full width.
constexpr float kSecondsPerScreenWidth = 60;

std::string firstFrameOf(const PendingOrderTroopMarch* march) {
    return formatText(march->getTroopAnimationFormat(), 0);
}

// Tells for which purposes the troop is still drawn once it has arrived. `init` deals with
// harvests and lairs itself.
bool isSeenAtTarget(MarchPurpose purpose) {
    switch (purpose) {
    case MarchPurpose::AttackCity:
    case MarchPurpose::AttackCamp:
    case MarchPurpose::Scout:
    case MarchPurpose::Camp:
    case MarchPurpose::Return:
    case MarchPurpose::JoinArmy: return true;
    default: return false;
    }
}

} // namespace

WorldMapTroopMarchSprite* WorldMapTroopMarchSprite::create(PendingOrderTroopMarch* march, const Rect& bounds,
                                                           int touchPriority, WorldMapBackgroundContainer* parent) {
    return ui::add<WorldMapTroopMarchSprite>({parent, touchPriority}, bounds, march, parent);
}

std::string WorldMapTroopMarchSprite::getShapeFrame(const PendingOrderTroopMarch* march) {
    return isAtTarget(march->getStatus()) ? kGearFrame : firstFrameOf(march);
}

bool WorldMapTroopMarchSprite::init() {
    const MarchPhase phase = m_march->getStatus();
    const MarchPurpose purpose = m_march->getPurpose();
    if (isAtTarget(phase) && purpose == MarchPurpose::Harvest) {
        // Returning here leaves `m_touchArea` null, which `updateByDataPeriod` allows for.
        addGear(); // a tap goes to the site beneath
        return true;
    }

    if (!isAtTarget(phase) || isSeenAtTarget(purpose)) {
        // There may be no leg, and then the troop is not mirrored.
        const auto leg = legOf(m_march, phase);
        addTroop(leg && leg->headsEast()); // troops are drawn facing west
    } else if (purpose == MarchPurpose::AttackLair) {
        // Hides the whole node, not just the troop. Any other purpose not seen at its target draws
        // nothing either, but its node stays visible and gets a touch area.
        setVisible(false);
    }
    m_touchArea = addTouchArea(this, [this] { touchCallback(); });
    // Applied at once, so that a rallying army does not catch taps until the next periodic update.
    updateByDataPeriod();
    return true;
}

void WorldMapTroopMarchSprite::addGear() {
    ui::spin(ui::frame(this, kGearFrame, {0.5f, 0.5f, 0.5f, 0.5f}), 2);
}

void WorldMapTroopMarchSprite::addTroop(bool isMirrored) {
    Sprite* troop = ui::frame(this, firstFrameOf(m_march));
    troop->setFlipX(isMirrored);
    troop->runAction(act::forever(
        Utils::createAnimate(m_march->getTroopAnimationFormat(), m_march->getTroopAnimationCount(), 0.2f)));
}

void WorldMapTroopMarchSprite::updateByDataPeriod() {
    // A rallying army stands on its city, and leaves the tap to that.
    if (m_touchArea) m_touchArea->setEnabled(m_march->getStatus() != MarchPhase::Rallying);
}

void WorldMapTroopMarchSprite::touchCallback() {
    ToastSprite::show(tr("this_is_sb_army", Player::nicknameOf(m_march->getPlayer())));
    // The trail is asked for only when the army belongs to someone else; the toast appears for
    // both.
    if (!Player::isSignedIn(m_march->getPlayer())) m_container->showOtherTroopTrail(m_march);
}

WorldMapTroopTrailSprite* WorldMapTroopTrailSprite::create(PendingOrderTroopMarch* march, const Rect& bounds,
                                                           Node* parent) {
    return ui::addPassive<WorldMapTroopTrailSprite>(parent, bounds, march);
}

bool WorldMapTroopTrailSprite::init() {
    const Size size = getContentSize();
    if (size.isEmpty()) return true;
    const char* frame = Player::isSignedIn(m_march->getPlayer()) ? "trail_0.png" : "trail_1.png";
    const float arrowWidth = Utils::getRatioFrameWidth(frame, 1, this);
    // As many whole arrows as fit in the right half. An arrow width of 0.15 gives 3.
    const int count = arrowWidth > 0 ? static_cast<int>(0.5f / arrowWidth) : 0;
    // A single arrow would make the spacing below a division by zero. A trail too short for two
    // stays empty, which is no failure.
    if (count < 2) return true;

    // The distance an arrow's centre travels. With a width of 0.15 the run is 0.35 and three
    // arrows stand 0.175 apart.
    const float run = 0.5f - arrowWidth;
    const float spacing = run / static_cast<float>(count - 1);
    const float secondsForWidth = size.width / Director::shared().getWindowSize().width * kSecondsPerScreenWidth;
    m_stepTime = spacing * secondsForWidth;
    m_runTime = run * secondsForWidth;
    // Both points are centres of arrows: the first arrow's left edge lies on the sprite's middle,
    // and the last one's right edge on its right end.
    m_start = {(0.5f + arrowWidth / 2) * size.width, size.height / 2};
    m_end = m_start + Point(run * size.width, 0);

    for (int index = 0; index < count; ++index) {
        const float x = 0.5f + arrowWidth / 2 + static_cast<float>(index) * spacing;
        Node* arrow = ui::frame(this, frame, {x, 0.5f, arrowWidth, 1});
        // The arrows start in their places along the way, so each has only the rest of the run
        // before it. Of three, the first needs two steps, the second one, and the last none, so it
        // goes back to the start at once.
        arrow->runAction(flowToEnd(static_cast<float>(count - 1 - index) * m_stepTime));
    }
    return true;
}

Action* WorldMapTroopTrailSprite::flowToEnd(float duration) {
    return act::sequence(
        {act::moveTo(duration, m_end), act::call([this](Node* arrow) { spriteMoveResetCallback(arrow); })});
}

// Waiting one step unseen makes a full round last as many steps as there are arrows. With three
// arrows that is one step of waiting and two of running, so one sets out at every step and the
// spacing holds.
void WorldMapTroopTrailSprite::spriteMoveResetCallback(Node* arrow) {
    arrow->setPosition(m_start);
    arrow->setVisible(false);
    arrow->runAction(act::sequence({act::delay(m_stepTime), act::show(), flowToEnd(m_runTime)}));
}
