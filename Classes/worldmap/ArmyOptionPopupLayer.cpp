/*
 * Offers the actions for one own army and sends the matching requests. The buttons for speeding up
 * and for challenging share one place, and updateByDataPeriod decides which of them shows. Replies
 * to the detail and map queries are claimed here, while the withdrawal and challenge replies go on
 * to the army list. Whether the popup was opened from the city decides how the army is brought
 * into view.
 */
#include "worldmap/ArmyOptionPopupLayer.h"

#include "protocol/army/ProtocolArmyQueryDetail.h"
#include "protocol/army/ProtocolArmyReturn.h"
#include "protocol/map/ProtocolMapQuery.h"
#include "shell/Panels.h"
#include "shell/Requests.h"
#include "shell/Screens.h"
#include "shell/widgets/FramedIcon.h"
#include "worldmap/Armies.h"
#include "worldmap/ArmyDetailPopupLayer.h"
#include "worldmap/MarchRoute.h"
#include "worldmap/WorldMapMainLayer.h"

// The reference keeps the army alive even if a push removes its row from the list while this popup
// is open.
ArmyOptionPopupLayer::ArmyOptionPopupLayer(TroopArmy* army, bool fromCity) : m_army(army), m_fromCity(fromCity) {
    setAnimationType(PopupAnimation::Pop);
}

void ArmyOptionPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = ui::plainPanel(this, 0.6f, 0.6f);
    addHeader(0.9f * width);

    // All four buttons are made in one call; front() is the first of them, accelerate, which is
    // kept for hiding it later.
    m_accelerate = ui::optionButtons(this, width, 0.43f,
                                     {{"accelerate", [this] { speedUpTouchCallback(); }},
                                      {"withdraw", [this] { withdrawContactTouchCallback(); }},
                                      {"go_to", [this] { viewTouchCallback(); }},
                                      {"detail", [this] { detailTouchCallback(); }}})
                       .front();
    m_challenge = ui::optionButtons(this, width, 0.43f, {{"challenge", [this] { challengeTouchCallback(); }}}).front();
    // Made in a call of its own, the button is moved onto accelerate's place.
    m_challenge->setPosition(m_accelerate->getPosition());
    // Needs both buttons and both labels, and fills the labels that addHeader has left empty.
    updateByDataPeriod();
}

void ArmyOptionPopupLayer::addHeader(float width) {
    const float left = 0.5f - width / 2;
    const Rect picture = ui::fromLeft(left, 0.63f, ui::widthOf(this, FramedIcon::kPlainFrame, 0.18f), 0.18f);
    FramedIcon::create(m_army->getImageName(), picture, this);

    const auto addLine = [&](float y) {
        const float indent = picture.width + 0.02f;
        return ui::label(this, "", 0.042f, ui::fromLeft(left + indent, y, width - indent, 0.072f),
                         {.align = HAlign::Left});
    };
    // The two lines are 0.072 high and stand 0.036 above and below the picture's centre, so they
    // meet exactly there: their centres are 0.666 and 0.594.
    m_name = addLine(picture.y + 0.036f);
    m_description = addLine(picture.y - 0.036f);
}

// Run periodically, this swaps the two buttons while the popup is open, as soon as the army
// reaches its lair.
void ArmyOptionPopupLayer::updateByDataPeriod() {
    ValdrunePopupLayer::updateByDataPeriod();
    const PendingOrderTroopMarch* march = lairMarchOf(m_army);
    const bool isAtLair = march && isAtTarget(march->getStatus());
    m_challenge->setVisible(isAtLair);
    m_accelerate->setVisible(!isAtLair);
    m_name->setString(m_army->getName());
    m_description->setString(m_army->getDescription());
}

void ArmyOptionPopupLayer::speedUpTouchCallback() {
    // A refusal leaves the popup open, so that another action can be chosen.
    if (!m_army->canSpeedUp()) return toast("cannot_speed_up_for_this_status");
    showPopup(screens::createSpeedUp(m_army->getTroopMarch()));
    backCallback();
}

void ArmyOptionPopupLayer::challengeTouchCallback() {
    // The reply is not handled in this popup; the list acts on it and opens the combat or reports
    // the failure.
    challengeLair(m_army);
}

/// The army list follows the reply too.
void ArmyOptionPopupLayer::withdrawContactTouchCallback() {
    sendRequest<ProtocolArmyReturn>(m_army);
}

void ArmyOptionPopupLayer::viewTouchCallback() {
    const Ref<WorldMapCoord> position = positionOf(m_army);
    // From the city there is no map to scroll yet, so one is requested, and its reply replaces the
    // main layer. On the map the view is scrolled and both popups close.
    if (m_fromCity) return requestWorldMap(position->getRow(), position->getColumn());
    postCommand(Command::ScrollToArmy, position);
    postCommand(Command::CloseArmyList);
    backCallback();
}

void ArmyOptionPopupLayer::detailTouchCallback() {
    sendRequest<ProtocolArmyQueryDetail>(m_army, true);
}

bool ArmyOptionPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (ValdrunePopupLayer::onReceiveNetResponse(reply)) return true;
    if (const auto* map = reply->as<ProtocolMapQuery>()) {
        if (map->succeeded()) Yk::sharedYk()->replaceMainLayer(WorldMapMainLayer::create(map->getWorldMap()));
        return true;
    }

    const auto* detail = reply->as<ProtocolArmyQueryDetail>();
    // Past this line the reply is either a detail or a withdrawal, which the branches below tell
    // apart by whether detail is null.
    if (!detail && reply->getID() != MessageId::ArmyReturn) return false;
    if (!reply->succeeded()) {
        toastFailure(reply, {{Reason::NotFound, "troop_not_exist"}});
    } else if (detail) {
        refreshScene();
        showNextPopupLayer(
            ArmyDetailPopupLayer::create(detail->getSelfUnitArray(), detail->getReinforcementUnitArray()),
            PopupMode::HandOver);
    } else {
        backCallback();
        refreshScene();
    }
    // A detail is claimed, failed or not. A withdrawal is passed on, so that the list can refresh
    // itself or scroll to the army.
    return detail != nullptr;
}
