/*
 * Builds the HUD over the world map and the lone button that stands in for it in full-screen mode.
 * A tap leaves as a command, a popup, a request or a call to the scene's `scroll`. Popup results
 * and server replies come back through the two handlers, which act only on what `SceneHud` has not
 * already claimed. The map reports its centre cell through `refreshCenterCoord`, and the stored
 * pair also serves the scene's own getters.
 */
#include "worldmap/WorldMapForegroundLayer.h"

#include "data/worldmap/WorldMapCoord.h"
#include "protocol/map/ProtocolMapBookmarkQuery.h"
#include "shell/Panels.h"
#include "shell/Requests.h"
#include "shell/Screens.h"
#include "worldmap/BookmarkPopupLayer.h"
#include "worldmap/CoordPopups.h"
#include "worldmap/WorldMapMainLayer.h"

namespace {

constexpr float kToolY = 0.9175f;
constexpr float kToolHeight = 0.145f;
constexpr float kToolGap = 0.01f;

float toolWidth(const Node* layer) {
    return ui::widthOf(layer, "tag_full_screen.png", kToolHeight);
}

void addTool(YkNode* layer, int place, const char* image, MenuCallback onTap) {
    const float width = toolWidth(layer);
    // One gap goes before each tool. With tools 0.1 wide, place 0 starts at 0.01 and place 3 at
    // 0.34.
    const float left = kToolGap + static_cast<float>(place) * (width + kToolGap);
    ui::imageButton(layer, image, ui::fromLeft(left, kToolY, width, kToolHeight), std::move(onTap));
}

} // namespace

WorldMapForegroundLayer* WorldMapForegroundLayer::create(WorldMapMainLayer* scene) {
    return ui::add<WorldMapForegroundLayer>({scene, kPriority}, ui::kFull, scene);
}

bool WorldMapForegroundLayer::init() {
    const float barWidth = addToolBar();
    // The banner's width is reckoned from the tool bar's, so the bar has to be built first.
    screens::createMainQuestBanner(ui::fromRight(1, 0.964f, 1 - barWidth, 0.072f), getPriority(), this);

    constexpr Rect kCoordBounds{0.9f, 0.885f, 0.2f, 0.08f};
    ui::panel(this, ui::kHudSkin, kCoordBounds);
    m_coordLabel = ui::label(this, "111,111", 0.04f, kCoordBounds);

    addBottomBars("button_city.png", [] { Yk::sharedYk()->replaceMainLayer(screens::createCity()); });
    addShortcuts(false);
    updateByData();
    return true;
}

float WorldMapForegroundLayer::addToolBar() {
    // Must agree with the places `addTool` gives out. With tools 0.1 wide the panel is 0.43 wide
    // and runs from 0.01 to 0.44, where the fourth tool ends. A fifth tool needs both factors
    // raised.
    const float width = 4 * toolWidth(this) + 3 * kToolGap;
    ui::panel(this, ui::kHudSkin, ui::fromLeft(kToolGap, kToolY, width, kToolHeight));
    addTool(this, 0, "tag_full_screen.png", [] { postCommand(Command::EnterFullScreen); });
    addTool(this, 1, "tag_search_coord.png", [] { showPopup(CoordSearchPopupLayer::create()); });
    addTool(this, 2, "tag_self_city.png",
            [this] { m_scene->scroll(ownPlayer()->getPositionRow(), ownPlayer()->getPositionColumn()); });
    addTool(this, 3, "tag_bookmark.png", [] { sendRequest<ProtocolMapBookmarkQuery>(); });
    return width;
}

// Takes the column first, unlike `scroll`, which takes the row first. Scrolling within one cell
// returns early and leaves the label alone. Both members start at -1, so the first real cell gets
// through.
void WorldMapForegroundLayer::refreshCenterCoord(int column, int row) {
    if (column == m_centerColumn && row == m_centerRow) return;
    m_centerColumn = column;
    m_centerRow = row;
    m_coordLabel->setString(formatText("%s(%d,%d)", tr("coord"), column, row));
}

bool WorldMapForegroundLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    if (SceneHud::onMessageLayerResult(button, tag, userObject)) return true;
    const auto* coord = userObject.as<WorldMapCoord>();
    // The payload is checked as well as the tag, because `coord` is null when the result carries
    // something other than a coordinate.
    if (button != kButtonOk || tag != Command::ScrollToCoord || !coord) return false;
    m_scene->scroll(coord->getRow(), coord->getColumn());
    return true;
}

bool WorldMapForegroundLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (SceneHud::onReceiveNetResponse(reply)) return true;
    if (reply->getID() != MessageId::MapBookmarkQuery) return false;
    // A failed reply opens nothing but still counts as handled.
    if (reply->succeeded()) showPopup(BookmarkPopupLayer::create());
    return true;
}

WorldMapFullScreenForegroundLayer* WorldMapFullScreenForegroundLayer::create(Node* parent) {
    return ui::add<WorldMapFullScreenForegroundLayer>({parent, SceneHud::kPriority}, ui::kFull);
}

bool WorldMapFullScreenForegroundLayer::init() {
    // Place 0 is also where the HUD has its full-screen button, so the two modes are switched from
    // the same spot.
    addTool(this, 0, "tag_restore_screen.png", [] { postCommand(Command::LeaveFullScreen); });
    return true;
}
