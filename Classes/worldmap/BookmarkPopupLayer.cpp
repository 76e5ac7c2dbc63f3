/*
 * Lists the player's bookmarked cells in a table, from which the map can be sent to a cell or a
 * bookmark deleted. The popup hands the player's bookmark array to the table. A tap on a row posts
 * a scroll command and closes the popup, while the button in the row sends a delete request and
 * leaves the popup open. The rows change when a successful reply comes back, not at the tap.
 */
#include "worldmap/BookmarkPopupLayer.h"

#include "data/worldmap/WorldMapCoord.h"
#include "protocol/map/ProtocolMapBookmarkDelete.h"
#include "shell/Panels.h"
#include "shell/Requests.h"
#include "shell/Screens.h"

class BookmarkTableView final : public YkTableViewOf<WorldMapBookmark> {
public:
    explicit BookmarkTableView(BookmarkPopupLayer* popup) : m_popup(popup) {}

private:
    static constexpr int kTagLabel = BookmarkPopupLayer::kTag + 1010;

    void initCell(TableViewCell* cell, YkCellItems& /*items*/) override {
        const Rect icon = ui::fromLeft(0.05f, 0.5f, ui::widthOf(cell, "tag_bookmark.png", 0.8f), 0.8f);
        ui::image(cell, "tag_bookmark.png", icon);

        const Rect button = ui::fromRight(0.95f, 0.5f, ui::widthOf(cell, "bg_button_7.png", 0.9f), 0.9f);
        ui::button({cell, getPriority() - 1}, "bg_button_7.png", tr("remove"), button, [cell] {
            // The bookmark is read from the cell at the moment of the tap, because updateCellSelf
            // can give the same cell another one after the button is made.
            removeCallback(static_cast<WorldMapBookmark*>(cell->getUserObject()));
        })->setLabelColor(colors::kWhite);

        // The text ends at 0.94 less the button's width, which leaves a gap of 0.01 before the
        // button.
        const Rect text = ui::fromLeft(0.06f + icon.width, 0.5f, 0.88f - icon.width - button.width, 1);
        ui::label(cell, "", 0.4f, text, {.color = ui::kGold, .align = HAlign::Left})->setTag(kTagLabel);
    }

    void updateCellSelf(TableViewCell* cell, WorldMapBookmark* bookmark) override {
        cell->setUserObject(bookmark);
        static_cast<YkLabelTTF*>(cell->getChildByTag(kTagLabel))
            ->setString(formatText("%s %s(%d,%d)", bookmark->getAlias(), tr("coord"), bookmark->getColumn(),
                                   bookmark->getRow())); // X, then Y, as the map and the save form write it
    }

    void touchChildCallback(Node* /*cell*/, WorldMapBookmark* bookmark) override {
        postCommand(Command::ScrollToCoord, bookmark);
        m_popup->backCallback();
    }

    static void removeCallback(const WorldMapBookmark* bookmark) {
        // The request takes the row first, the reverse of the order in the label.
        sendRequest<ProtocolMapBookmarkDelete>(bookmark->getRow(), bookmark->getColumn());
    }

    BookmarkPopupLayer* m_popup;
};

BookmarkPopupLayer::BookmarkPopupLayer() {
    setTag(kTag);
    setAnimationType(PopupAnimation::Pop);
}

void BookmarkPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = ui::plainPanel(this, 0.7f, 0.9f);
    ui::titleBand(this, tr("bookmark"));
    m_table = ui::table<BookmarkTableView>(this, {0.5f, 0.45275f, 0.95f * width, 0.7515f},
                                           {.rowsInView = 7.5f, .hasEdges = false}, this);
    m_table->setDataArray(ownPlayer()->getBookmarkArray());
}

bool BookmarkPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (ValdrunePopupLayer::onReceiveNetResponse(reply)) return true;
    if (reply->getID() != MessageId::MapBookmarkDelete) return false;
    // A failed delete leaves the rows as they are, but the reply still counts as handled.
    if (reply->succeeded()) m_table->setDataArray(ownPlayer()->getBookmarkArray());
    return true;
}
