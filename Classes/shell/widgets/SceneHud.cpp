/*
 * Holds the controls that lie over a scene: chat and function bars at the bottom, edge buttons
 * with number badges, and an order list that slides in from the left. addShortcuts must run before
 * any update, since updateByData writes to the badges it creates. Successful replies and pushes
 * about new orders unfold the list; a tap on the order button toggles it. While the list exists
 * m_orderList points to it, and null means folded.
 */
#include "shell/widgets/SceneHud.h"

#include "engine/scene/Actions.h"
#include "protocol/building/ProtocolBuildingTrainTroop.h"
#include "protocol/building/ProtocolPendingOrderQueryHelp.h"
#include "protocol/pushes/ProtocolNotifyOrderChange.h"
#include "shell/Requests.h"
#include "shell/Screens.h"
#include "shell/Ui.h"
#include "shell/widgets/CircleNumSprite.h"
#include "shell/widgets/ValdruneFunButtonGroup.h"

namespace {

constexpr float kSlideSeconds = 0.25f;
// Centred at 0.225 and 0.45 wide, so the unfolded list touches the left edge.
constexpr Rect kOrderListBounds{0.225f, 0.5f, 0.45f, 0.4f};
constexpr int kAboveOrderList = 1;

// Moves sideways only; the node keeps its height.
Action* slideTo(const Node* node, float x) {
    return act::moveTo(kSlideSeconds, {x, node->getPositionY()});
}

} // namespace

// Troop training is not among these, because its reply may come without an order;
// onReceiveNetResponse checks for one separately.
bool startsOrder(const YkProtocol& reply) {
    constexpr MessageId kStarts[] = {
        MessageId::BuildingLevelUp, MessageId::ResearchLevelUp, MessageId::MapHarvest,       MessageId::MapAttackCity,
        MessageId::MapScout,        MessageId::MapCamp,         MessageId::MapGarrison,      MessageId::MapAttackLair,
        MessageId::MapAttackWonder, MessageId::MapAttackCamp,   MessageId::AllianceArmyJoin,
    };
    return reply.succeeded() && std::ranges::count(kStarts, reply.getID()) > 0;
}

void reportLostAlliance(const YkProtocol& reply) {
    if (toastFailure(&reply, {{Reason::NoRight, "no_longer_in_alliance"}})) refreshScene();
}

// Layout

void SceneHud::addBottomBars(const char* cornerImage, MenuCallback onCornerTap) {
    ChatStrip* chat = screens::createChatStrip({0.21f, 0.2f, 0.4f, 0.08f}, this);
    // The flag tells the strip which line to fill: true for the alliance, false for the kingdom.
    if (Chat* line = ownPlayer()->getLastAllianceChat()) chat->refreshChatMessage(line, true);
    if (Chat* line = ownPlayer()->getLastKingdomChat()) chat->refreshChatMessage(line, false);

    const float corner = ui::widthOf(this, "button_city.png", 0.2f);
    // The group runs from the left edge to just under the corner button: with a corner of 0.15 it
    // is 0.86 wide, an overlap of 0.01.
    ValdruneFunButtonGroup::create(ui::fromLeft(0, 0.08f, 1.01f - corner, 0.16f), getPriority(), this);
    addEdgeButton(cornerImage, Side::Right, 0.1f, 0.2f, std::move(onCornerTap));
}

void SceneHud::addShortcuts(bool isInCity) {
    // Badges start at 0 and get their numbers from updateByData.
    const auto addBadge = [this](MenuItem* button) { return CircleNumSprite::create(0, badgeBoundsOf(button), this); };

    m_boostBadge =
        addBadge(addEdgeButton("button_up.png", Side::Left, 0.66f, 0.14f, [] { showPopup(screens::createBoosts()); }));

    m_orderButton = addEdgeButton("button_wait.png", Side::Left, 0.5f, 0.12f, [this] { pendingOrderTouchCallback(); });
    m_orderBadge = addBadge(m_orderButton);
    // The button and its badge travel with the list's edge and overlap it, so they are raised to
    // stay visible.
    ui::menuOf(m_orderButton)->setZOrder(kAboveOrderList);
    m_orderBadge->setZOrder(kAboveOrderList);

    m_helpBadge =
        addBadge(addEdgeButton("tag_ally_help.png", Side::Right, 0.7f, 0.14f, [this] { allyHelpTouchCallback(); }));

    m_armyButton = addEdgeButton("tag_army_normal.png", Side::Right, 0.3f, 0.14f,
                                 [isInCity] { showPopup(screens::createArmyList(isInCity)); });
    m_armyBadge = addBadge(m_armyButton);
}

MenuItem* SceneHud::addEdgeButton(const char* image, Side side, float y, float height, MenuCallback onTap) {
    const float width = ui::widthOf(this, image, height);
    const Rect bounds = side == Side::Left ? ui::fromLeft(0, y, width, height) : ui::fromRight(1, y, width, height);
    return ui::imageButton(this, image, bounds, std::move(onTap));
}

Rect SceneHud::boundsOf(const MenuItem* button) const {
    // Turns a box in points into the centre-based fractions that the helpers take. A button 100
    // wide at the left edge of a HUD 1000 wide gives a centre of 0.05 and a width of 0.1.
    const Rect box = button->getBoundingBox();
    const Size hud = getContentSize();
    return {box.centre().x / hud.width, box.centre().y / hud.height, box.width / hud.width, box.height / hud.height};
}

Rect SceneHud::badgeBoundsOf(const MenuItem* button) const {
    const Rect bounds = boundsOf(button);
    // The badge is centred a quarter of the button's size to the right of and above its middle,
    // which is three quarters of the way across. slideOrderButton uses the same 0.75, so the two
    // must change together.
    return ui::shapeOf(this, "bg_red_circle.png", bounds.origin() + bounds.size().centre() / 2, 0.0684f);
}

// Refreshing

void SceneHud::updateByData() {
    YkNode::updateByData();
    const Player* player = ownPlayer();
    m_boostBadge->setNum(player->getActiveEffectDataCount());
    m_orderBadge->setNum(std::ssize(player->getPendingOrderArray()));
    m_helpBadge->setNum(player->getUnhandledAllianceHelpCount());
    m_armyBadge->setNum(player->getArmyCount());
    // The button hides with no army out, though its badge is still set to 0.
    m_armyButton->setVisible(player->getArmyCount() > 0);
    showLairMarker(player->getAttackLairArmyCount() > 0);
}

void SceneHud::updateByDataPeriod() {
    YkNode::updateByDataPeriod();
    m_boostBadge->setNum(ownPlayer()->getActiveEffectDataCount());
}

/// Points at the army button while an army waits before a lair for the player to lead it in.
void SceneHud::showLairMarker(bool isShown) {
    // The glow pointer doubles as the state. Updates come often, and without this check each would
    // add another marker or restart the animation.
    if (isShown == (m_lairGlow != nullptr)) return;
    if (!isShown) {
        removeChild(std::exchange(m_lairGlow, nullptr));
        removeChild(std::exchange(m_lairPointer, nullptr));
        return;
    }
    m_lairGlow = ui::image(this, "bg_yellow_circle_glow.png", boundsOf(m_armyButton));
    // The factors cancel out, 1.25 times 0.8 being 1, so the glow does not grow or shrink over
    // many rounds.
    m_lairGlow->runAction(act::forever(act::sequence({act::scaleBy(1.5f, 1.25f), act::scaleBy(1.5f, 0.8f)})));

    YkSprite* pointer = ui::image(this, "tag_pointer.png", boundsOf(m_armyButton));
    const Size size = pointer->getBoundingBox().size();
    const Point step(-size.width / 3, -size.height / 3);
    pointer->setFlipX(true);
    // The pointer rests one step off the button's centre, then swings a second step out and back,
    // so it never covers the middle.
    pointer->setPosition(pointer->getPosition() + step);
    pointer->runAction(act::forever(act::sequence({act::moveBy(0.8f, step), act::moveBy(0.8f, -step)})));
    m_lairPointer = pointer;
}

// The order list

void SceneHud::pendingOrderTouchCallback() {
    m_orderList ? foldOrderList() : unfoldOrderList();
}

void SceneHud::unfoldOrderList() {
    // Several messages may ask for the list, so one that is already there is left alone.
    if (m_orderList) return;
    m_orderList = screens::createOrderList(kOrderListBounds, this);
    const float width = m_orderList->getContentSize().width;
    // A list 400 wide starts with its centre at -200, wholly off screen, and ends at 200 with its
    // left edge at 0.
    m_orderList->setPositionX(-width / 2);
    m_orderList->runAction(slideTo(m_orderList, width / 2));
    // Slightly less than the full width, so the button keeps touching the list.
    slideOrderButton(0.98f * width, [this] { pendingOrderUnfolded(); });
}

void SceneHud::foldOrderList() {
    // A slide in progress must finish first; otherwise two moves would pull at the same nodes.
    if (!m_orderList || m_orderList->getIsOpening() || m_orderList->getIsClosing()) return;
    // Stays set until the list is removed, so a second tap during the slide does nothing.
    m_orderList->setIsClosing(true);
    m_orderList->runAction(slideTo(m_orderList, -m_orderList->getContentSize().width / 2));
    slideOrderButton(0, [this] { pendingOrderFolded(); });
}

void SceneHud::slideOrderButton(float left, std::function<void()> onArrival) {
    const float width = m_orderButton->getBoundingBox().width;
    // The button's arrival also marks the end of the list's slide, because both take kSlideSeconds
    // and start together.
    m_orderButton->runAction(
        act::sequence({slideTo(m_orderButton, left + width / 2), act::call(std::move(onArrival))}));
    m_orderBadge->runAction(slideTo(m_orderBadge, left + 0.75f * width));
}

void SceneHud::pendingOrderUnfolded() {
    // From here on the list may be folded again.
    m_orderList->setIsOpening(false);
}

void SceneHud::pendingOrderFolded() {
    // Clears the pointer along with the child, so that the next tap unfolds a new list.
    removeChild(std::exchange(m_orderList, nullptr));
}

// Requests and what comes back

void SceneHud::allyHelpTouchCallback() {
    sendRequest<ProtocolPendingOrderQueryHelp>(false, HelpQueryMode::FromHud);
}

bool SceneHud::onReceiveNetResponse(YkProtocol* reply) {
    if (YkNode::onReceiveNetResponse(reply)) return true;
    // Help queries sent in another mode are not answered here and pass on.
    if (auto* help = reply->as<ProtocolPendingOrderQueryHelp>(); help && help->getMode() == HelpQueryMode::FromHud) {
        if (help->succeeded()) showPopup(screens::createOrderHelp(help->getPendingOrderArray()));
        reportLostAlliance(*help);
        return true;
    }
    if (startsOrder(*reply)) {
        // The list opens and the badges are renewed, yet the reply is still reported as unhandled,
        // unlike the help query above.
        unfoldOrderList();
        updateByData();
    } else if (auto* training = reply->as<ProtocolBuildingTrainTroop>(); training && training->getPendingOrder()) {
        unfoldOrderList();
    } else if (reply->getID() == MessageId::GemShopQuery && reply->succeeded()) {
        showPopup(screens::createGemMerchant());
    }
    return false;
}

bool SceneHud::onReceiveNetNotify(YkProtocol* push) {
    if (YkNode::onReceiveNetNotify(push)) return true;
    // Changes to orders that already exist do not open the list.
    if (const auto* change = push->as<ProtocolNotifyOrderChange>(); change && change->getIsNewOrder()) {
        unfoldOrderList();
        updateByData();
    }
    return false;
}

bool SceneHud::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    if (YkNode::onMessageLayerResult(button, tag, userObject)) return true;
    // Only OK on the order list's own command is taken. It folds and never unfolds, and does
    // nothing if no list is there.
    if (button != kButtonOk || tag != Command::ToggleOrderList) return false;
    foldOrderList();
    return true;
}
