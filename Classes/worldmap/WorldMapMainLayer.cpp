/*
 * Puts the world map scene together and passes calls between its layers, which reach each other
 * through it. The HUD's tools call `scroll`, which goes on to the map, and the map's centre goes
 * back to the HUD. The layers are created in `onEnterFinished`, and their pointers are null until
 * then. Popups and full-screen mode both decide whether the HUD is visible, so those handlers have
 * to agree.
 */
#include "worldmap/WorldMapMainLayer.h"

#include "data/worldmap/WorldMap.h"
#include "shell/Screens.h"
#include "shell/Ui.h"
#include "shell/widgets/AttackWarning.h"
#include "worldmap/WorldMapBackgroundLayer.h"
#include "worldmap/WorldMapForegroundLayer.h"
#include "yk/Yk.h"

namespace {

constexpr const char* kMusic = "city.mp3";
constexpr int kAboveMap = 2;

} // namespace

// Only names the resources and keeps the window. The layers wait for `onEnterFinished`.
WorldMapMainLayer::WorldMapMainLayer(WorldMap* window) : m_window(window) {
    setTag(ScreenTag::WorldMap);
    addMusicFile(kMusic);
    addSoundFile("combat.mp3");
    addPlistFile("building_ani_res.plist");
    addPlistFile("world_map.plist");
    addUsedImageNames({"bg_5.png", "world_map_frame.png", "tag_full_screen.png", "tag_restore_screen.png",
                       "tag_search_coord.png", "tag_self_city.png", "tag_bookmark.png"});
}

void WorldMapMainLayer::onEnterFinished() {
    ValdruneMainLayer::onEnterFinished();

    // The HUD comes first, because the map reports its centre while it lays itself out.
    m_hud = WorldMapForegroundLayer::create(this);
    // The z-order keeps the HUD above the map although the map is added later.
    m_hud->setZOrder(kAboveMap);
    m_fullScreenHud = WorldMapFullScreenForegroundLayer::create(this);
    m_fullScreenHud->setZOrder(kAboveMap);
    // Touches both HUD layers, so both must exist by now.
    setFullScreen(false);
    m_map = WorldMapBackgroundLayer::create(m_window, this);
    AttackWarning::create(this)->setZOrder(kAboveMap);
    ui::image(this, "world_map_frame.png");

    Yk::sharedYk()->playMusic(kMusic);
    updateByData();
}

// Exactly one of the two is visible afterwards. No flag records the mode: the visibility of
// `m_fullScreenHud` is the record.
void WorldMapMainLayer::setFullScreen(bool isFullScreen) {
    m_fullScreenHud->setVisible(isFullScreen);
    m_hud->setVisible(!isFullScreen);
}

bool WorldMapMainLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    if (ValdruneMainLayer::onMessageLayerResult(button, tag, userObject)) return true;
    if (button != kButtonOk || (tag != Command::EnterFullScreen && tag != Command::LeaveFullScreen)) return false;
    setFullScreen(tag == Command::EnterFullScreen);
    return true;
}

void WorldMapMainLayer::popupLayerEnterEnd() {
    // The map is created after both HUD layers, so once it is there they are too.
    if (!m_map) return;
    // `m_fullScreenHud` is left as it is, because its visibility must still tell the mode when the
    // popup closes.
    m_hud->setVisible(false);
    m_map->hideAll();
}

void WorldMapMainLayer::popupLayerExitBegin() {
    if (!m_map) return;
    // Restores the mode from before the popup: if the full-screen layer is visible, the HUD stays
    // hidden.
    m_hud->setVisible(!m_fullScreenHud->isVisible());
    m_map->showAll();
}

WorldMap* WorldMapMainLayer::getWorldMap() const {
    return m_window;
}

void WorldMapMainLayer::scroll(int row, int column) {
    // Needs the map, so this may be called only once the scene has entered.
    m_map->scroll(row, column);
}

void WorldMapMainLayer::refreshCenterCoord(int column, int row) {
    m_hud->refreshCenterCoord(column, row);
}

int WorldMapMainLayer::getCenterRow() const {
    return m_hud ? m_hud->getCenterRow() : -1;
}

int WorldMapMainLayer::getCenterColumn() const {
    return m_hud ? m_hud->getCenterColumn() : -1;
}
