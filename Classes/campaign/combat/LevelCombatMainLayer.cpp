/*
 * Runs the scene of a level run: it stacks background, board and HUD, and turns confirmed
 * questions into a climb, a report or a way out. A report or an exit mostly sends a request first,
 * and the scene changes only when the reply arrives in `onReceiveNetResponse`. A campaign run
 * leaves for the campaign map. A lair run calls its army back and then goes to the world map, or
 * to the city if it has no place to return to.
 */
#include "campaign/combat/LevelCombatMainLayer.h"

#include "campaign/board/LevelFloorSprite.h"
#include "campaign/combat/LevelCombatHud.h"
#include "data/worldmap/WorldMapCoord.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "protocol/army/ProtocolArmyReturn.h"
#include "protocol/campaign/ProtocolLevelAttackResult.h"
#include "protocol/campaign/ProtocolQueryCampaignData.h"
#include "protocol/map/ProtocolMapAttackLairResult.h"
#include "protocol/map/ProtocolMapQuery.h"
#include "shell/Forms.h"
#include "shell/Requests.h"
#include "shell/Screens.h"
#include "shell/help/HelpPopupLayer.h"

namespace {

// Counts up from -2, so the board is at -1 and the HUD at 0. The HUD lies above the board, and
// with it all that flies.
enum ZOrder { kBackground = -2, kBoard, kHud };

void switchTo(YkMainLayer* scene) {
    Yk::sharedYk()->replaceMainLayer(scene);
}

} // namespace

LevelCombatMainLayer::LevelCombatMainLayer() : m_run(LevelCombatData::getInstance()) {
    // `m_run` is never null after this. `addBoard` leaves the board out if the run has no level.
    if (!m_run) m_run = makeRef<LevelCombatData>(nullptr, CombatMode::Campaign);
    setTag(ScreenTag::Combat);
    declareResources();
}

bool LevelCombatMainLayer::init() {
    ValdruneMainLayer::init();
    addSideBorders();
    Yk::sharedYk()->playMusic(TileSet(*m_run).music());
    return true;
}

/// On a window wider than 3:2 the scene keeps that shape. The base does the same for a squarer one.
void LevelCombatMainLayer::addSideBorders() {
    // A window of 1920 by 1080 gets a scene 1620 wide, moved 150 to the right. Without a parent
    // there is nothing to hang the borders on, and the layer stays as it is.
    const Size window = Director::shared().getWindowSize();
    const float width = window.height * 960 / 640;
    Node* scene = getParent();
    if (window.width <= width || !scene) return;
    setContentSize({width, window.height});
    setPositionX((window.width - width) / 2);

    const float border = ui::widthOf(scene, "border_screen_v.png", 1);
    // Half the scene plus half a border, as fractions of the window, so the inner edge of each
    // border touches the scene. With a scene of 0.84 and a border of 0.1, the centres lie 0.47
    // from the middle.
    const float fromCentre = (width / window.width + border) / 2;
    for (const float x : {0.5f - fromCentre, 0.5f + fromCentre})
        addScreenBorder("border_screen_v.png", {x, 0.5f, border, 1});
}

void LevelCombatMainLayer::onEnterFinished() {
    ValdruneMainLayer::onEnterFinished();
    // Shares the z-order of the background picture but is added first, so it lies beneath it.
    ColorLayer* white = ColorLayer::create(colors::kWhite);
    white->setContentSize(getContentSize());
    addChild(white, kBackground);
    const Rect background = ui::shapeOf(this, "bg_level_combat.png", {0.5f, 0.5f}, 1);
    ui::image(this, "bg_level_combat.png", background)->setZOrder(kBackground);

    // The HUD must exist before the buttons, which are its children, and before the board, which
    // asks it about defeat and keeps working with it.
    m_hud = ui::add<LevelCombatHud>({this, 0}, ui::kFull, m_run);
    m_hud->setZOrder(kHud);
    addButtons();
    addBoard(background.width);
    // Last, once there is something to fill with the run's figures.
    updateByData();
}

void LevelCombatMainLayer::addButtons() {
    constexpr float x = LevelCombatHud::kCentreX;
    ui::whiteButton(m_hud, "bg_button_7.png", tr("rule"), {x, 0.215f}, 0.1f, [this] { helpTouchCallback(); });
    ui::whiteButton(m_hud, "bg_button_7.png", tr("back"), {x, 0.095f}, 0.1f, [this] { exitTouchCallback(); });
}

void LevelCombatMainLayer::addBoard(float backgroundWidth) {
    // `m_board` then stays null, which makes `climb` and `report` do nothing, while the buttons
    // for help and leaving still work.
    if (!m_run->getLevel() || !m_run->getCurrentFloorCombatData() || m_hud->isDefeated())
        return logLine("the run has no level, no floors or no morale");
    // As wide as all columns of ground tiles 0.19 high. The board's own height of 0.95 is five
    // such tiles.
    const float width = FloorCombatData::kColumnCount * ui::widthOf(this, TileSet(*m_run).ground(0), 0.19f);
    // The background is centred, so its left edge is half its width from the middle. The board
    // starts 0.025 of that width further in.
    const float left = 0.5f - backgroundWidth / 2 + 0.025f * backgroundWidth;
    m_board = LevelFloorSprite::create(m_run, *m_hud, ui::fromLeft(left, 0.5f, width, 0.95f), 0, this);
    m_board->setZOrder(kBoard);
}

void LevelCombatMainLayer::helpTouchCallback() {
    showPopupLayer(HelpPopupLayer::create("combat_level.hlp"));
}

void LevelCombatMainLayer::exitTouchCallback() {
    // The tag comes back in `onMessageLayerResult` when the player agrees. In a lair it is the one
    // that calls the army back first.
    askQuestion(tr("level_combat_exit_prompt"), isLair() ? kTagRetreat : kTagLeave);
}

// The ways on and out

bool LevelCombatMainLayer::isLair() const {
    return m_run->getMode() == CombatMode::Lair;
}

bool LevelCombatMainLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    // The base class goes first, and what it has handled is not looked at again. An answer other
    // than OK changes nothing here.
    if (ValdruneMainLayer::onMessageLayerResult(button, tag, userObject)) return true;
    if (button != kButtonOk) return false;
    switch (tag) {
    case kTagLeave: leaveRun(); return true;
    case kTagNextFloor: climb(); return true;
    case kTagReport: report(); return true;
    case kTagRetreat: retreat(); return true;
    default: return false;
    }
}

void LevelCombatMainLayer::climb() {
    // Checked again on the answer, as morale can run out after the climb was offered.
    if (!m_board || m_hud->isDefeated()) return;
    Yk::sharedYk()->playSound("teleport.mp3");
    m_board->nextFloor(false);
}

void LevelCombatMainLayer::report() {
    if (!m_board || m_hud->isDefeated()) return;
    // Both replies end in `onResultReply`.
    isLair() ? sendRequest<ProtocolMapAttackLairResult>() : sendRequest<ProtocolLevelAttackResult>();
}

void LevelCombatMainLayer::retreat() {
    // With an army, leaving waits for the reply to its return. Without one there is nothing to
    // wait for.
    m_run->getTroopArmy() ? sendRequest<ProtocolArmyReturn>(m_run->getTroopArmy()) : leaveRun();
}

void LevelCombatMainLayer::leaveRun() {
    if (!isLair()) return sendRequest<ProtocolQueryCampaignData>();
    // In a lair the user object is the place on the map. The defeat popup sets it to null to end
    // in the city, and the cast then gives null too.
    const auto* centre = dynamic_cast<WorldMapCoord*>(m_run->getUserObject());
    if (!centre) return switchTo(screens::createCity());
    // Marks the next map reply as the one this scene waits for, so it is set before the request
    // goes out.
    m_awaitsMap = true;
    requestWorldMap(centre->getRow(), centre->getColumn());
}

bool LevelCombatMainLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (ValdruneMainLayer::onReceiveNetResponse(reply)) return true;
    if (reply->as<ProtocolLevelAttackResult>() || reply->as<ProtocolMapAttackLairResult>()) {
        onResultReply(reply);
    } else if (reply->as<ProtocolQueryCampaignData>()) {
        // If the query fails the scene stays, and the player can choose to leave again.
        if (reply->succeeded()) showCampaignMap();
    } else if (const auto* query = reply->as<ProtocolMapQuery>()) {
        // A refresh that the map sent on its way out must not end a run that has just been paid for.
        if (reply->succeeded() && m_awaitsMap) switchTo(screens::createWorldMap(query->getWorldMap()));
    } else if (reply->as<ProtocolArmyReturn>()) {
        // Leaves whether or not the return succeeded, so a refusal does not hold the player in the
        // lair.
        leaveRun();
    } else {
        return false;
    }
    return true;
}

void LevelCombatMainLayer::onResultReply(YkProtocol* reply) {
    // Success opens the victory popup over this scene. A result that was already settled leaves
    // without one, and after other failures the scene stays as it is.
    if (reply->succeeded())
        showVictory(RunMode::Played, *reply->as<RunResultRequest>());
    else if (reply->failedWith(Reason::AlreadyDone))
        isLair() ? switchTo(screens::createCity()) : showCampaignMap();
}

void LevelCombatMainLayer::showCampaignMap() {
    switchTo(screens::createCampaignMap(dynamic_cast<Campaign*>(m_run->getUserObject())));
}
