/*
 * Builds two small forms on a shared panel: one reads a column and a row and scrolls the map
 * there, the other asks for an alias and saves a cell under it. The base class lays out the title,
 * the two lines and the buttons, and each form supplies its own okTouchCallback. The search closes
 * at once, as it needs no reply. The save form stays open until the server has accepted the
 * bookmark.
 */
#include "worldmap/CoordPopups.h"

#include "data/Arithmetic.h"
#include "data/GameData.h"
#include "data/worldmap/WorldMapCoord.h"
#include "protocol/Blocks.h"
#include "protocol/map/ProtocolMapBookmarkSave.h"
#include "shell/Forms.h"
#include "shell/Requests.h"
#include "shell/Screens.h"
#include "shell/widgets/ToastSprite.h"
#include "yk/ui/YkEditBox.h"

#include <cstdlib>
#include <optional>

namespace {

constexpr float kFontSize = 0.0375f;

float panelWidth() {
    return 0.4f * ValdrunePopupLayer::getScreenRatioFactor();
}

float innerWidth() {
    return 0.94f * panelWidth();
}

/// The number that the text starts with.
std::optional<int> leadingNumber(const std::string& text) {
    char* end = nullptr;
    const int64_t number = std::strtoll(text.c_str(), &end, 10);
    // When no number can be read, strtoll leaves `end` at the start of the text. So "12abc" gives
    // 12, while "abc" and an empty text give nothing.
    return end == text.c_str() ? std::nullopt : std::optional(saturatedInt(number));
}

} // namespace

void CoordFormPopupLayer::addForm(const char* titleKey) {
    ui::panel(this, ui::kPlainSkin, {0.5f, 0.5f, panelWidth(), 0.5f});
    ui::label(this, tr(titleKey), kFontSize, {0.5f, 0.66688f, innerWidth(), 0.075f}, {.align = HAlign::Left});

    constexpr float kButtonHeight = 0.0991875f;
    // Half a button plus half the gap, so that the two buttons stand 5% of the panel's width
    // apart, centred on the middle.
    const float offset = (ui::widthOf(this, "bg_button_7.png", kButtonHeight) + 0.05f * panelWidth()) / 2;
    const auto addButton = [&](const char* key, float x, MenuCallback onTap) {
        ui::whiteButton(this, "bg_button_7.png", tr(key), {x, 0.33959f}, kButtonHeight, std::move(onTap));
    };
    addButton("ok", 0.5f - offset, [this] { okTouchCallback(); });
    addButton("back", 0.5f + offset, [this] { backCallback(); });
}

Rect CoordFormPopupLayer::getRowBounds(int row) const {
    // Row 0 is the upper line, and any other number gives the lower one.
    return {0.5f, row == 0 ? 0.55994f : 0.453f, innerWidth(), 0.08625f};
}

/// The caption stands at the left margin, and the box fills the rest of the line up to the right one.
YkEditBox* CoordFormPopupLayer::addField(int row, const std::string& caption, const std::string& widestCaption) {
    const Rect line = getRowBounds(row);
    const float captionWidth = Utils::getTextWidth(widestCaption, kFontSize, line.height, this);
    ui::label(this, caption, kFontSize, ui::fromLeft(0.5f - line.width / 2, line.y, captionWidth, line.height),
              {.align = HAlign::Right});
    const Rect box = ui::fromRight(0.5f + line.width / 2, line.y, line.width - captionWidth, line.height);
    return ui::field(this, box);
}

// Search

void CoordSearchPopupLayer::initAsSubLayer() {
    CoordFormPopupLayer::initAsSubLayer();
    addForm("input_coord");
    const auto addNumber = [this](int row, const char* caption, int value) {
        YkEditBox* box = addField(row, caption, "X=");
        box->setInputMode(InputMode::Phone);
        box->setText(std::to_string(value));
        return box;
    };
    // X is the column and Y the row. Both boxes start with the player's own position.
    m_column = addNumber(0, "X:", ownPlayer()->getPositionColumn());
    m_row = addNumber(1, "Y:", ownPlayer()->getPositionRow());
}

void CoordSearchPopupLayer::okTouchCallback() {
    const auto column = leadingNumber(m_column->getText());
    const auto row = leadingNumber(m_row->getText());
    // If either box has no leading number, nothing is posted and the form stays open with what was
    // typed.
    if (!column || !row) return;
    // WorldMapCoord takes the row first, although the form asks for the column first.
    postCommand(Command::ScrollToCoord, makeRef<WorldMapCoord>(*row, *column));
    backCallback();
}

// Bookmark

void MapItemSavePopupLayer::initAsSubLayer() {
    CoordFormPopupLayer::initAsSubLayer();
    addForm("input_coord_alias");
    m_alias = addField(0, tr("alias"), tr("alias") + "=");
    m_alias->setMaxLength(GameData::getInstance()->getBookmarkAliasLengthMax());
    m_alias->setText(m_item->getDisplayName());
    // The second line is a plain label, as the cell is fixed by the item and just its alias can be
    // edited.
    ui::label(this, formatText("%s(X:%d Y:%d)", tr("coord"), m_item->getColumn(), m_item->getRow()), kFontSize,
              getRowBounds(1));
}

void MapItemSavePopupLayer::okTouchCallback() {
    // Nothing is sent for a refused alias, and the form stays open so that it can be changed.
    if (Utils::hasSpecialChar(m_alias->getText())) return toast("input_contain_special_char");
    sendRequest<ProtocolMapBookmarkSave>(m_alias->getText(), m_item->getRow(), m_item->getColumn());
}

bool MapItemSavePopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (CoordFormPopupLayer::onReceiveNetResponse(reply)) return true;
    if (reply->getID() != MessageId::MapBookmarkSave) return false;
    if (reply->succeeded()) {
        toast("save_success");
        backCallback();
    } else if (reply->failedWith(Reason::Limit)) {
        // When the limit is reached the form stays open, and the message carries the greatest
        // number of bookmarks.
        ToastSprite::show(tr("saved_coord_too_much", GameData::getInstance()->getBookmarkMax()));
    }
    return true;
}
