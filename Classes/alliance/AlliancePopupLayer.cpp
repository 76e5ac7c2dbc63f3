/*
 * Hosts the alliance's pages behind a column of tabs and handles the replies to what those pages
 * request. A tap on a tab sends a query and leaves the current page in place; the page changes in
 * showPage once a successful reply has come. Replies pass from the base class through
 * onReceiveNetResponse to handlePageReply and then handleWarReply, each returning whether it has
 * dealt with them. After a change, refreshScene is called so that badges, header and rows can
 * follow the new data. handleJoinReply stands apart as a free function, for popups from which a
 * player joins an alliance.
 */
#include "alliance/AlliancePopupLayer.h"

#include "alliance/AllianceHeader.h"
#include "alliance/AllianceMemberPopups.h"
#include "alliance/AlliancePages.h"
#include "alliance/MailWritePopupLayer.h"
#include "alliance/NoAlliancePopupLayer.h"
#include "alliance/SocialUi.h"
#include "data/items/Shop.h"
#include "data/player/Status.h"
#include "protocol/account/ProtocolPurchase.h"
#include "protocol/alliance/ProtocolAllianceAcceptMember.h"
#include "protocol/alliance/ProtocolAllianceClaimGift.h"
#include "protocol/alliance/ProtocolAllianceJoin.h"
#include "protocol/alliance/ProtocolAllianceQueryApplication.h"
#include "protocol/alliance/ProtocolAllianceQueryGift.h"
#include "protocol/alliance/ProtocolAllianceQueryMember.h"
#include "protocol/alliance/ProtocolAllianceQueryShop.h"
#include "protocol/alliance/ProtocolAllianceQueryWar.h"
#include "protocol/alliance/ProtocolAllianceQuit.h"
#include "protocol/alliance/ProtocolReinforcementQueryAlliance.h"
#include "protocol/army/ProtocolArmyQueryRallyStatus.h"
#include "protocol/wonder/ProtocolBuildingQueryWonder.h"
#include "shell/Screens.h"
#include "shell/popups/RewardPopupLayer.h"
#include "shell/widgets/CircleNumSprite.h"

namespace {

// About 2.86 rows fit, so the third is slightly cut and hints at more below.
constexpr float kRowsInView = 20.0f / 7;
constexpr int kGiftQualityMax = 5;

} // namespace

AlliancePopupLayer* AlliancePopupLayer::create(Alliance* alliance) {
    return makeTemporary<AlliancePopupLayer>(alliance);
}

AlliancePopupLayer::AlliancePopupLayer(Alliance* alliance) : m_alliance(alliance) {
    setTag(kTag);
    addUsedImageNames({"bg_table_item_2.png", "bg_table_item_9.png", "title_alliance.png", "bar_bg_2.png",
                       "button_alliance_mail.png", "bg_text_24.png"});
    social::useEmblems(this);
    // The bound is inclusive: qualities 0 to 5 declare six frame images.
    for (int quality = 0; quality <= kGiftQualityMax; ++quality)
        addUsedImageName(strFormat("bg_gift_quality_%d.png", quality));
}

// Layout

void AlliancePopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    // The width scales with the screen's ratio, and header, pages and tabs are all derived from
    // it. At a factor of 1 it is 0.95 and left is 0.025.
    const float width = 0.95f * getScreenRatioFactor();
    const float left = 0.5f - width / 2;
    ui::image(this, "bg_popup_9.png", {0.5f, 0.47f, width, 0.9f});
    createTitleButton(width, 0.88f);
    createImageTitle("title_alliance.png", width, 0.8f);

    m_header = AllianceHeader::create(m_alliance, {0.5f, 0.76f, 0.93f * width, 0.15f}, this);
    addPages(ui::fromLeft(left + 0.215f * width, 0.389f, 0.75f * width, 0.558f));
    addTabs(left + 0.12f * width, 0.17f * width);
    // Must follow the three calls above, because showPage touches the tabs, the header and all the
    // pages, and updateByData the badges. No query is sent for this first page; it shows the
    // members that the alliance already holds.
    showPage(Members);
    updateByData();
}

void AlliancePopupLayer::addPages(const Rect& area) {
    // The row area is slightly smaller than the background around it. All pages lie in the same
    // place, and showPage leaves one of them visible.
    const Rect rows{area.x, area.y, 0.98f * area.width, 0.97f * area.height};
    m_pageBackground = ui::image(this, "bg_table_item_2.png", area);

    m_members = ui::table<AllianceMemberPage>(this, rows, {.rowsInView = kRowsInView, .hasEdges = false}, m_alliance);
    m_members->createBorder("border_table_upper_1.png", "border_table_lower_1.png");
    m_wars = ui::table<AllianceWarPage>(this, rows, {.rowsInView = kRowsInView});
    m_applications = ui::table<AllianceApplicationPage>(this, rows, {.rowsInView = kRowsInView}, m_alliance);
    m_gifts = AllianceGiftPage::create(m_alliance, area, getPriority(), this);

    // There may be no shop group for this tab. The table is then not created, which is why the
    // other methods test m_shop before using it.
    if (ShopGroup* group = Shop::getInstance()->getShopGroup(ShopGroupType::AllianceTab)) {
        m_shop = screens::createAllianceShopTable(group, m_alliance, rows, kRowsInView, getPriority(), this);
    }
}

void AlliancePopupLayer::addTabs(float x, float width) {
    constexpr float kHeight = 0.082f;
    const auto addTab = [&](Page page, const char* key) {
        // The tab's height on the screen follows from the page's enum value, not from the order of
        // the addTab calls. A value of 0 gives 0.614 and a value of 2 gives 0.4305; the step
        // exceeds the tab's height by 0.00975, which is the gap between two tabs.
        const float y = 0.614f - 0.09175f * static_cast<float>(page);
        return m_tabs.add(this, tr(key), {x, y, width, kHeight}, [this, page] { queryPage(page); });
    };
    addTab(Members, "member");
    addTab(ShopPage, "shop");
    m_warBadge = social::addBadge(addTab(War, "war"));
    m_applicationBadge = social::addBadge(addTab(Applications, "application"));
    m_giftBadge = social::addBadge(addTab(Gifts, "alliance_gift"));

    ui::imageButton(this, "button_alliance_mail.png", {x, 0.152f, width, kHeight},
                    [this] { showNextPopupLayer(MailWritePopupLayer::createAllianceWide(), PopupMode::StepAside); });
}

void AlliancePopupLayer::updateByData() {
    ValdrunePopupLayer::updateByData();
    m_warBadge->setNum(m_alliance->getWarCount());
    m_applicationBadge->setNum(m_alliance->getApplicationCount());
    m_giftBadge->setNum(m_alliance->getGiftCount());
    // The shop's rows are redrawn here because showPage gives that table no data of its own; a
    // hidden one is skipped.
    if (m_shop && m_shop->isVisible()) m_shop->refreshAllCells();
}

void AlliancePopupLayer::updateByDataPeriod() {
    ValdrunePopupLayer::updateByDataPeriod();
    // Redraws the war rows from the armies already loaded; no new query is sent.
    m_wars->refreshAllCells();
}

// Pages

void AlliancePopupLayer::queryPage(Page page) {
    switch (page) {
    // The flag marks the query as a change of page. handlePageReply tests it, so that a member
    // query sent for another purpose does not switch the popup's page.
    case Members: return sendRequest<ProtocolAllianceQueryMember>(m_alliance, true);
    case ShopPage: return sendRequest<ProtocolAllianceQueryShop>(m_alliance);
    case War: return sendRequest<ProtocolAllianceQueryWar>(m_alliance);
    case Applications: return sendRequest<ProtocolAllianceQueryApplication>(m_alliance);
    case Gifts: return sendRequest<ProtocolAllianceQueryGift>(m_alliance);
    }
}

void AlliancePopupLayer::showPage(Page page) {
    m_tabs.select(page);
    // This only stores the choice. The header swaps its level and loyalty lines at its next
    // updateByData, so a caller has to trigger an update afterwards, as initAsSubLayer and
    // onPageReceived do.
    m_header->setShowsLoyalty(page == ShopPage);
    // The gift page draws its own background, so the shared one is hidden behind it.
    m_pageBackground->setVisible(page != Gifts);
    m_members->setVisible(page == Members);
    if (m_shop) m_shop->setVisible(page == ShopPage);
    m_wars->setVisible(page == War);
    m_applications->setVisible(page == Applications);
    m_gifts->setVisible(page == Gifts);

    // The lists are read from the alliance at this moment, which is why a page is shown after its
    // reply and not at the tap. The shop needs nothing here, having received its group when it was
    // created.
    switch (page) {
    case Members: return m_members->setDataArray(m_alliance->getMemberArray());
    case ShopPage: return;
    case War: return m_wars->setDataArray(m_alliance->getRallyArray());
    case Applications: return m_applications->setDataArray(m_alliance->getApplicationArray());
    case Gifts: return m_gifts->setTableViewDataArray(m_alliance->getGiftArray());
    }
}

bool AlliancePopupLayer::handlePageReply(YkProtocol* reply) {
    // A member query that is not switching pages falls through to the switch below, whose default
    // leaves it unhandled.
    if (const auto* query = reply->as<ProtocolAllianceQueryMember>(); query && query->getIsSwitching()) {
        if (query->succeeded()) onMembersReceived(*query);
        return true;
    }
    switch (reply->getID()) {
    case MessageId::AllianceQueryShop: onPageReceived(reply, ShopPage); return true;
    case MessageId::AllianceQueryWar: onPageReceived(reply, War); return true;
    case MessageId::AllianceQueryApplication: onPageReceived(reply, Applications); return true;
    case MessageId::AllianceQueryGift: onPageReceived(reply, Gifts); return true;
    default: return false;
    }
}

void AlliancePopupLayer::onPageReceived(const YkProtocol* reply, Page page) {
    if (reply->succeeded()) {
        // The page is chosen before the refresh, so that the header already knows whether to show
        // loyalty when it updates.
        showPage(page);
        refreshScene();
    }
    toastFailure(reply, {{Reason::NotFound, "no_longer_in_alliance"}});
}

void AlliancePopupLayer::onMembersReceived(const ProtocolAllianceQueryMember& query) {
    // A successful reply can still say that the player is no longer a member. It then brings a
    // list of alliances, and this popup gives way to the one for players without an alliance.
    if (query.getIsMember()) return onPageReceived(&query, Members);
    showNextPopupLayer(NoAlliancePopupLayer::create(query.getAllianceArray()), PopupMode::HandOver);
}

// What the pages ask for

bool AlliancePopupLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    if (button != kButtonOk) return false;
    switch (tag) {
    case AllianceMemberPage::kTagQuitQuestion: sendRequest<ProtocolAllianceQuit>(); return true;
    // The two commands come from the member popups after a success. They end in the return of
    // false below, as notices that others may also see, whereas the confirmed quit is consumed.
    case Command::MemberExpelled: m_members->removeCellByData(userObject.as<Player>()); break;
    case Command::MemberTitleChanged:
        m_members->refreshAllCells();
        updateByData();
        break;
    default: break;
    }
    return false;
}

bool AlliancePopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    // The base class has the first say, and a reply that it has handled goes no further.
    if (ValdrunePopupLayer::onReceiveNetResponse(reply)) return true;
    if (const auto* answer = reply->as<ProtocolAllianceAcceptMember>()) {
        onApplicantAnswered(*answer);
    } else if (const auto* claim = reply->as<ProtocolAllianceClaimGift>()) {
        onGiftClaimed(*claim);
    } else if (const auto* purchase = reply->as<ProtocolPurchase>(); purchase && isOwnPurchase(*purchase)) {
        onPurchased(*purchase);
    } else if (reply->as<ProtocolAllianceQuit>()) {
        if (!reply->succeeded()) return true;
        toast("quit_success");
        onBack();
    } else {
        // handleWarReply is tried only if no page has claimed the reply, and its result decides
        // whether the reply counts as handled.
        return handlePageReply(reply) || handleWarReply(reply);
    }
    return true;
}

void AlliancePopupLayer::onApplicantAnswered(const ProtocolAllianceAcceptMember& answer) {
    if (answer.succeeded()) {
        // The row goes first and the scene is refreshed after it, so that the badge's count can
        // follow.
        m_applications->removeCellByData(answer.getApplicant());
        refreshScene();
    }
    toastFailure(&answer, {{Reason::NotFound, "no_longer_in_alliance"},
                           {Reason::NoRight, "you_have_no_right"},
                           {Reason::AlreadyDone, "player_already_in_alliance"},
                           {Reason::NotAllowed, "alliance_is_full"}});
}

void AlliancePopupLayer::onGiftClaimed(const ProtocolAllianceClaimGift& claim) {
    if (claim.succeeded()) {
        m_gifts->getTableView()->removeCellByData(claim.getGift());
        // The refresh comes before the reward popup is laid over this one, which stays open
        // beneath it.
        refreshScene();
        showNextPopupLayer(RewardPopupLayer::create(claim.getRewardArray()), PopupMode::OnTop);
    } else if (toastFailure(&claim, {{Reason::AlreadyDone, "already_claim"}, {Reason::Limit, "expired"}})) {
        // Already claimed or expired means that the list on display is out of date, so these two
        // refusals refresh it too. The chain relies on toastFailure returning true when one of the
        // listed reasons matched; other failures go on to the next branch.
        refreshScene();
    } else {
        toastFailure(&claim, {{Reason::NotFound, "no_longer_in_alliance"}});
    }
}

/// A shop that is open above this popup sends the same request, and is asked about the reply only later.
bool AlliancePopupLayer::isOwnPurchase(const ProtocolPurchase& purchase) const {
    // The table that sent the purchase is its user object, so comparing the two tells the senders
    // apart. The test of m_shop has to come first: without a shop, a purchase with a null user
    // object would match.
    return m_shop && purchase.getUserObject() == m_shop;
}

void AlliancePopupLayer::onPurchased(const ProtocolPurchase& purchase) {
    if (purchase.succeeded()) {
        refreshScene();
        toast("purchase_success");
    } else if (purchase.failedWith(Reason::NotEnough)) {
        // A shortage suggests that the loyalty on display may be stale, so the scene is refreshed
        // before the prompt appears.
        refreshScene();
        ValdruneMainLayer::showNotEnoughPrompt(Status::AllianceLoyalty);
    } else {
        toastFailure(&purchase,
                     {{Reason::NotAllowed, "buy_item_too_much_today"}, {Reason::NoRight, "no_right_to_buy_shop_item"}});
    }
}

bool AlliancePopupLayer::handleWarReply(YkProtocol* reply) {
    if (const auto* room = reply->as<ProtocolReinforcementQueryAlliance>()) {
        if (room->succeeded())
            showPopup(AllianceReinforcementPopupLayer::create(room->getAmount(), room->getCapacity(), room->getAlly()));
        toastFailure(room,
                     {{Reason::NoRight, "no_longer_in_alliance"}, {Reason::NotFound, "player_is_not_your_ally_title"}});
        return true;
    }
    if (const auto* rally = reply->as<ProtocolArmyQueryRallyStatus>()) {
        if (rally->succeeded()) {
            showPopup(screens::createArmySlots(rally->getTroopArmy(), rally->getArmyAmount(), rally->getArmyCapacity(),
                                               rally->getArmySlotArray()));
        }
        toastFailure(rally, {{Reason::NoRight, "no_longer_in_alliance"}});
        return true;
    }
    // The wonder is opened only when the query was made from the alliance. In contrast to the two
    // replies above, this one is reported as unhandled in each case, so others can still take it.
    if (const auto* wonder = reply->as<ProtocolBuildingQueryWonder>(); wonder && wonder->succeeded()) {
        if (wonder->getIsFromAlliance())
            showNextPopupLayer(screens::createWonder(wonder->getWonder()), PopupMode::HandOver);
    }
    return false;
}

// Returns true for any join reply, failed ones included, so a caller can stop there; false means
// that the reply was about something else.
bool handleJoinReply(YkPopupLayer* popup, YkProtocol* reply) {
    const auto* join = reply->as<ProtocolAllianceJoin>();
    if (!join) return false;
    if (!join->succeeded()) {
        toastFailure(join, {{Reason::AlreadyDone, "already_join_alliance"},
                            {Reason::NotEnough, "alliance_not_meet_requirement"},
                            {Reason::NotAllowed, "alliance_is_full"}});
    } else if (Alliance* alliance = join->getAlliance()) {
        toast("join_success");
        popup->showNextPopupLayer(AlliancePopupLayer::create(alliance), PopupMode::HandOver);
        refreshScene();
    } else {
        // A success without an alliance means that the player has applied and is not yet a member,
        // so the popup stays open.
        toast("wait_for_accept");
    }
    return true;
}
