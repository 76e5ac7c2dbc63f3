/*
 * Runs a bar of buttons from one table of functions, each known by its name. A tap goes to
 * `press`, which checks the function's gate and calls its `open`; that either shows something at
 * once or sends a query. The screen for a query opens only when the reply reaches
 * `onReceiveNetResponse`, which passes over replies that belong to other screens. The names also
 * choose the icons and the badge counts, so a change of name has to be made in `badgeCount` and
 * the image files too.
 */
#include "shell/widgets/ValdruneFunButtonGroup.h"

#include "data/player/Player.h"
#include "data/progress/FeatureUnlock.h"
#include "protocol/account/ProtocolQueryInventory.h"
#include "protocol/alliance/ProtocolAllianceQueryMember.h"
#include "protocol/campaign/ProtocolQueryCampaignData.h"
#include "protocol/contacts/ProtocolQueryContact.h"
#include "protocol/mail/ProtocolQueryMailList.h"
#include "protocol/prisoners/ProtocolNobleTitleQuery.h"
#include "protocol/quests/ProtocolQuestQuery.h"
#include "shell/Requests.h"
#include "shell/Screens.h"
#include "shell/Ui.h"
#include "shell/help/HelpGroupListPopupLayer.h"
#include "shell/popups/SettingsPopupLayer.h"
#include "shell/widgets/CircleNumSprite.h"
#include "yk/ui/YkTableView.h"

namespace {

/// The mode by which the bar knows its own contact query.
constexpr int kContactsForBar = 0;
// The campaign badge is the energy divided by this and rounded down: 17 gives 2, and 5 gives 0.
constexpr int kEnergyPerLevel = 6;

void openTabbedShop() {
    using enum ShopGroupType;
    openShop({ChestTab, SpecialTab, TimeTab, BuildTab, ResourceTab, WarTab}, ShopMode::Buy);
}

void queryMail() {
    sendRequest<ProtocolQueryMailList>(screens::getMailboxType(), false, ProtocolQueryMailList::kNewestPage);
}

struct Function {
    std::string_view name;
    void (*open)();
    // Without a gate the function is open to every player.
    std::optional<Feature> gate = {};
    bool isInBar = true;
};

// The buttons stand in the bar in this order. An entry that is not in the bar can still be reached
// through `press`.
constexpr Function kFunctions[] = {
    {"settings", [] { showPopup(SettingsPopupLayer::create()); }},
    {"quest", [] { sendRequest<ProtocolQuestQuery>(); }},
    {"campaign", [] { sendRequest<ProtocolQueryCampaignData>(); }, Feature::Campaign},
    {"mail", queryMail},
    {"alliance", [] { sendRequest<ProtocolAllianceQueryMember>(nullptr, false); }, Feature::Alliance},
    {"inventory", [] { sendRequest<ProtocolQueryInventory>(); }},
    {"gear", [] { showPopup(screens::createGearList()); }, Feature::Gear},
    {"forge", [] { showPopup(screens::createForge()); }, Feature::Forge},
    {"shop", openTabbedShop},
    {"demesne", [] { sendRequest<ProtocolNobleTitleQuery>(); }, Feature::PrestigeTitle},
    {"contact", [] { sendRequest<ProtocolQueryContact>(true, kContactsForBar); }},
    {"help", [] { showPopup(HelpGroupListPopupLayer::create()); }},
    {.name = "rank", .open = [] { toast("feature_not_available"); }, .isInBar = false},
};

int badgeCount(std::string_view name) {
    const Player* player = Player::getInstance();
    if (!player) return 0;
    if (name == "mail") return player->getUnReadMailCount();
    if (name == "alliance") return player->getUnhandledAllianceAffairCount();
    if (name == "quest") return player->getQuestCompleteCount();
    // While the campaign is locked this falls through to 0, so the badge does not count energy
    // that cannot be spent there yet.
    if (name == "campaign" && FeatureUnlockCache::getInstance()->isUnlocked(Feature::Campaign)) {
        return player->getEnergy() / kEnergyPerLevel;
    }
    return 0;
}

// The table view's data are reference-counted objects, so each name is wrapped in one. It is
// copied into a string that can be joined into the icon's file name.
struct Button final : Object {
    explicit Button(std::string_view buttonName) : name(buttonName) {}
    const std::string name;
};

class ValdruneFunButtonGroupTableView final : public YkTableViewOf<Button> {
    static constexpr int kTagIcon = 601010;
    static constexpr int kTagBadge = 601030;

    // The badge is made once for a cell and found again by its tag, while the icon is replaced at
    // each update. The higher z-order keeps the badge above icons that are added after it.
    void initCell(TableViewCell* cell, YkCellItems&) override {
        const Rect bounds = ui::fromLeft(0.03f, 0.7f, ui::widthOf(cell, "bg_red_circle.png", 0.4f), 0.4f);
        CircleNumSprite* badge = CircleNumSprite::create(0, bounds, cell);
        badge->setTag(kTagBadge);
        badge->setZOrder(1);
    }

    void updateCellSelf(TableViewCell* cell, Button* button) override {
        cell->removeChildByTag(kTagIcon);
        // All icons take the shape of this one image, which is also the one that `init` measures
        // to work out how many cells are in view.
        const Rect bounds = ui::shapeOf(cell, "tag_alliance.png", {0.5f, 0.5f}, 0.9f);
        ui::image(cell, "tag_" + button->name + ".png", bounds)->setTag(kTagIcon);
        static_cast<CircleNumSprite*>(cell->getChildByTag(kTagBadge))->setNum(badgeCount(button->name));
    }

    void touchChildCallback(Node*, Button* button) override { ValdruneFunButtonGroup::press(button->name); }
};

/// Whether the reply is the bar's, and not that of an open screen that changes its tab.
bool isForBar(YkProtocol* reply) {
    if (const auto* contacts = reply->as<ProtocolQueryContact>()) return contacts->getMode() == kContactsForBar;
    if (const auto* mail = reply->as<ProtocolQueryMailList>()) return !mail->getIsSwitching();
    if (const auto* members = reply->as<ProtocolAllianceQueryMember>()) return !members->getIsSwitching();
    return reply->as<ProtocolQueryInventory>() || reply->as<ProtocolQueryCampaignData>()
           || reply->as<ProtocolNobleTitleQuery>() || reply->as<ProtocolQuestQuery>();
}

// Has to cover the same kinds of reply as `isForBar`. A kind accepted there but absent here would
// be used up without a screen opening.
void openScreenFor(YkProtocol* reply) {
    if (const auto* contacts = reply->as<ProtocolQueryContact>()) {
        showPopup(screens::createContacts(contacts->getContactArray()));
    } else if (const auto* mail = reply->as<ProtocolQueryMailList>()) {
        showPopup(
            screens::createMailList(mail->getMailArray(), mail->getUnreadMailCount(), mail->getUnreadReportCount()));
    } else if (const auto* members = reply->as<ProtocolAllianceQueryMember>()) {
        // Without an alliance of their own, the player gets the screen that lists the alliances in
        // the reply.
        showPopup(members->getAlliance() ? screens::createAlliance(members->getAlliance())
                                         : screens::createNoAlliance(members->getAllianceArray()));
    } else if (const auto* quests = reply->as<ProtocolQuestQuery>()) {
        showPopup(screens::createQuestList(quests->getQuestDataArray()));
    } else if (reply->as<ProtocolQueryInventory>()) {
        showPopup(screens::createInventory());
    } else if (reply->as<ProtocolNobleTitleQuery>()) {
        showPopup(screens::createNobleTitles());
    } else if (reply->as<ProtocolQueryCampaignData>()) {
        // The campaign map takes the place of the whole main layer instead of opening over it. The
        // caller touches no member of the bar after this, so it does not matter if the bar goes
        // with the old layer.
        Yk::sharedYk()->replaceMainLayer(screens::createCampaignMap());
    }
}

} // namespace

ValdruneFunButtonGroup* ValdruneFunButtonGroup::create(const Rect& bounds, int touchPriority, Node* parent) {
    return ui::add<ValdruneFunButtonGroup>({parent, touchPriority}, bounds);
}

void ValdruneFunButtonGroup::press(std::string_view name) {
    for (const Function& function : kFunctions) {
        // The name is compared first, so `requireFeature` is asked only about the function that
        // was pressed. An unknown name does nothing.
        if (function.name == name && (!function.gate || requireFeature(*function.gate))) function.open();
    }
}

bool ValdruneFunButtonGroup::init() {
    setTag(kTag);
    ui::image(this, "bg_text_6.png");

    std::vector<Ref<Button>> buttons;
    for (const Function& function : kFunctions) {
        if (function.isInBar) buttons.push_back(makeRef<Button>(function.name));
    }
    // If an icon is a tenth of the bar's width, 10 - 0.5 = 9.5 cells are in view. Each cell is
    // then slightly wider than its icon, and the half cell at the end shows that the bar scrolls.
    const float cellsInView = 1 / ui::widthOf(this, "tag_alliance.png", 0.9f) - 0.5f;
    m_table = makeTemporary<ValdruneFunButtonGroupTableView>();
    m_table->init(ui::kFull, cellsInView, this, 0, 1, ScrollDirection::Horizontal);
    m_table->setPriority(getPriority());
    addChild(m_table);
    m_table->setDataArray(buttons);
    return true;
}

void ValdruneFunButtonGroup::updateByData() {
    YkNode::updateByData();
    // The badges hold plain numbers, so the cells must be refreshed for `badgeCount` to be read
    // again.
    m_table->refreshAllCells();
}

void ValdruneFunButtonGroup::updateByDataPeriod() {
    YkNode::updateByDataPeriod();
    m_table->refreshAllCells();
}

// The base class has the first chance to take the reply. A reply meant for the bar counts as
// handled even if the request failed, in which case no screen opens.
bool ValdruneFunButtonGroup::onReceiveNetResponse(YkProtocol* reply) {
    if (YkNode::onReceiveNetResponse(reply)) return true;
    if (!isForBar(reply)) return false;
    if (reply->succeeded()) openScreenFor(reply);
    return true;
}
