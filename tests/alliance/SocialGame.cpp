/*
 * Carries out the steps that the social tests share, through the same taps and typing as a
 * player's. The helpers expect their screen to be open already and do not check for it.
 */
#include "alliance/SocialGame.h"

#include "alliance/MailListPopupLayer.h"
#include "yk/ui/YkEditBox.h"

YkTableView* firstTableIn(const Node* popup) {
    for (Node* child : popup->getChildren())
        if (auto* table = dynamic_cast<YkTableView*>(child)) return table;
    return nullptr;
}

void openMail(Game& game, int place) {
    YkTableView* table = firstTableIn(game.find<MailListPopupLayer>());
    const float rowHeight = table->getContentSize().height / static_cast<float>(table->getDataArray().size());
    table->scrollToTop();
    // Scrolling down raises the offset: with rows 100 high and the top at -600, place 3 needs
    // -300. Clamping stops at the list's end.
    table->setContentOffset(table->clampOffset(table->getContentOffset() + Point(0, rowHeight * place)));
    game.tapAt(table->getCell(place)->getWorldBoundingBox().centre());
}

void say(Game& game, const std::string& text) {
    game.tap("bg_editbox_white.png");
    game.type(text);
    game.tap("send");
}

void openChat(Game& game) {
    game.tap("button_chat.png");
    game.tap(Target("chat_channel_0").near("chat_channel"));
}

void sendMail(Game& game, const std::string& subject, const std::string& content) {
    // The subject field is hit by its place; the content is the composer's multi-line box.
    game.tapAt(game.at(0.55f, 0.668f));
    game.type(subject);
    game.tap(game.find<YkEditBoxMultiLine>());
    game.type(content);
    game.tap("send");
}
