/*
 * Shows the saved accounts, signs the player in with the touched one, and leads on to the server
 * list for the other ways to log in. Removal takes a round trip: a row's button asks a question
 * that carries the account, the answer arrives in the layer's onMessageLayerResult(), and that
 * changes AccountCache and refills the table. The cache is written out in onBack().
 */
#include "shell/start/SelectIDLayer.h"

#include "data/settings/AccountCache.h"
#include "data/settings/ServerInfo.h"
#include "data/text/StringResCache.h"
#include "engine/core/Log.h"
#include "shell/Forms.h"
#include "shell/Requests.h"
#include "shell/SignIn.h"
#include "yk/ui/YkMenu.h"
#include "yk/ui/YkTableView.h"

namespace {

constexpr int kTagTable = 241000;
constexpr int kTagName = 241010;
/// Of the button, and of the question that it asks.
constexpr int kTagRemove = 241020;
constexpr int kTagTick = 241030;
constexpr int kTagFacebook = 241040;

constexpr const char* kFacebookButton = "bg_button_facebook.png";
constexpr const char* kFacebookMark = "tag_facebook.png";

} // namespace

// A row is made in two steps: initCell() creates its parts without an account, and
// updateCellSelf() finds them by tag and fills them. The second step uses all four children
// unchecked, so each must be created and tagged in the first.
class SelectIDItemTableView final : public YkTableViewOf<Account> {
public:
    SelectIDItemTableView() { setTag(kTagTable); }

    void showAccounts() { setDataArray(AccountCache::getInstance()->getAccountArray()); }

private:
    void initCell(TableViewCell* cell, YkCellItems&) override {
        ui::panel(cell, ui::kInputSkin, {0.5f, 0.5f, 1, 0.98f});
        // The tick's width is the unit for the left side. If it is 0.05, the tick is centred at
        // 0.045, the Facebook mark at 0.095, and the name starts at 0.13.
        const float mark = ui::widthOf(cell, "tag_tick.png", 0.8f);
        ui::icon(cell, "tag_tick.png", {0.02f + mark / 2, 0.5f}, 0.8f)->setTag(kTagTick);
        ui::icon(cell, kFacebookMark, {0.02f + 1.5f * mark, 0.5f}, 0.6f)->setTag(kTagFacebook);

        const float nameLeft = 0.03f + 2 * mark;
        const float button = ui::widthOf(cell, "bg_button_7.png", 0.9f);
        // The name takes what the marks and the button leave, with a gap of 0.01 before the
        // button. With the name starting at 0.13 and a button 0.15 wide, it is 0.66 wide and ends
        // at 0.79; the button covers 0.80 to 0.95.
        const Rect name = ui::fromLeft(nameLeft, 0.5f, 0.94f - button - nameLeft, 1);
        ui::label(cell, "", 0.4f, name, {.color = ui::kGold, .align = HAlign::Left})->setTag(kTagName);

        ButtonLabelTTF* remove = ui::whiteButton({cell, getPriority() - 1}, "bg_button_7.png", tr("remove"),
                                                 {0.95f - button / 2, 0.5f}, 0.9f, &removeCallback);
        remove->setTag(kTagRemove);
    }

    void updateCellSelf(TableViewCell* cell, Account* account) override {
        // An account may have no server; its name then stands alone, followed by the space of the
        // format.
        const ServerInfo* server = account->getServerInfo();
        const auto name = strFormat("%s %s", account->getUsername().c_str(), server ? server->getName().c_str() : "");
        static_cast<YkLabelTTF*>(cell->getChildByTag(kTagName))->setString(name);
        // The button carries the account of its row, renewed at each update, because the static
        // removeCallback() has no other way to know which account is meant.
        static_cast<ButtonLabelTTF*>(cell->getChildByTag(kTagRemove))->getMenuItem()->setUserObject(account);
        cell->getChildByTag(kTagTick)->setVisible(account == AccountCache::getInstance()->getCurrentAccount());
        cell->getChildByTag(kTagFacebook)->setVisible(!account->getFacebookId().empty());
    }

    void touchChildCallback(Node*, Account* account) override {
        // The Facebook id signs the player in, so the log names the account by what the row shows.
        if (!account->getFacebookId().empty()) logLine("ass:%s", account->getUsername().c_str());
        sign_in::withAccount(*account);
    }

    static void removeCallback(MenuItem* button) {
        auto* account = static_cast<Account*>(button->getUserObject());
        askQuestion(tr("is_remove_this_id", account->getUsername()), kTagRemove, account);
    }
};

SelectIDLayer::SelectIDLayer() {
    setTag(kTag);
    setAnimationType(PopupAnimation::Pop);
    addUsedImageNames({kFacebookButton, kFacebookMark});
}

void SelectIDLayer::initAsSubLayer() {
    StartPopupLayer::initAsSubLayer();
    const float width = ui::plainPanel(this, 0.7f, 0.9f);
    ui::titleBand(this, tr("select_id"));
    m_table = ui::table<SelectIDItemTableView>(this, {0.5f, 0.52f, 0.95f * width, 0.6f}, {6.5f});
    m_table->showAccounts();

    constexpr float kY = 0.135f;
    constexpr float kHeight = 0.108f;
    ui::button(this, "bg_button_1.png", tr("login_by_email"), {0.5f - width / 4, kY}, kHeight,
               [this] { loginByEmailCallback(); });
    ui::imageButton(this, kFacebookButton, {0.5f + width / 4, kY}, kHeight, [this] { loginByFacebookCallback(); });
    // Not offered at present: a newcomer is registered by "start".
    auto* registration =
        ui::button(this, "bg_button_1.png", tr("register"), {0.5f, kY}, kHeight, [this] { registerCallback(); });
    registration->setVisible(false);
}

// The three ways to log in differ only in the purpose passed here, which the server list looks at
// when a server is touched.
void SelectIDLayer::askForServer(SelectServerLayer::Purpose purpose) {
    showNextPopupLayer(SelectServerLayer::create(purpose), PopupMode::StepAside);
}

bool SelectIDLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    if (button != kButtonOk || tag != kTagRemove) return false;
    AccountCache::getInstance()->removeAccount(userObject.as<Account>());
    // The table is given the account array again, so that the removed account's row goes.
    m_table->showAccounts();
    return true;
}

void SelectIDLayer::onBack() {
    AccountCache::getInstance()->save();
    StartPopupLayer::onBack();
}
