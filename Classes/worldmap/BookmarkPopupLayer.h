#pragma once

#include "shell/ValdrunePopupLayer.h"

class BookmarkTableView;

/// The player's bookmarks, as the last query has brought them. A tap on one takes the map there.
class BookmarkPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 5100000;

    static BookmarkPopupLayer* create() { return makeTemporary<BookmarkPopupLayer>(); }
    BookmarkPopupLayer();

    void initAsSubLayer() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;

private:
    BookmarkTableView* m_table = nullptr;
};
