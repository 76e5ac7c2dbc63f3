/*
 * Lays three pages over the same bounds and uses the tabs to show one at a time. All three are
 * built at the start and then merely shown or hidden, so a form keeps its input while another page
 * is in front. The create and search tabs switch at once, whereas the join tab asks the server for
 * fresh offers and switches when they arrive.
 */
#include "alliance/NoAlliancePopupLayer.h"

#include "alliance/AlliancePopupLayer.h"
#include "alliance/NoAlliancePages.h"
#include "alliance/SocialUi.h"
#include "protocol/alliance/ProtocolAllianceQueryMember.h"

NoAlliancePopupLayer* NoAlliancePopupLayer::create(const std::vector<Ref<Alliance>>& offers) {
    return makeTemporary<NoAlliancePopupLayer>(offers);
}

NoAlliancePopupLayer::NoAlliancePopupLayer(std::vector<Ref<Alliance>> offers) : m_firstOffers(std::move(offers)) {
    setTag(kTag);
    addUsedImageNames({"title_alliance.png", "bg_popup_15.png"});
    social::useEmblems(this);
}

void NoAlliancePopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const Rect panel = ui::shapeOf(this, "bg_popup_15.png", {0.5f, 0.47f}, 0.85f);
    ui::image(this, "bg_popup_15.png", panel);
    createTitleButton(panel.width, 0.8f);
    createImageTitle("title_alliance.png", panel.width, 0.75f);
    addTabs(0.82f * panel.width);

    const Rect page{0.5f, 0.395f, 0.88f * panel.width, 0.5865f};
    m_offers = ui::table<AllianceTableView>(this, page, {.rowsInView = 3.2f, .hasEdges = false});
    m_offers->createBorder("border_table_upper_1.png", "border_table_lower_1.png");
    // The first offers are needed once, so they are moved out and the member is left empty.
    m_offers->setDataArray(std::exchange(m_firstOffers, {}));
    m_createForm = AllianceCreateSprite::create(page, this);
    m_searchForm = AllianceSearchSprite::create(page, getPriority(), this);
    showPage(Join);
}

void NoAlliancePopupLayer::addTabs(float width) {
    const auto addTab = [&](Page page, const char* key, MenuCallback onTap) {
        // Create sits in the middle and its neighbours a third of the width away. For a width of
        // 0.6 the centres are 0.3, 0.5 and 0.7, and tabs 0.18 wide leave gaps of 0.02.
        const float x = 0.5f + static_cast<float>(page - Create) * width / 3;
        m_tabs.add(this, tr(key), {x, 0.752f, 0.3f * width, 0.09f}, std::move(onTap));
    };
    // Add the tabs in the order of Page, because showPage() selects a tab by that value.
    addTab(Join, "join_alliance", [] { sendRequest<ProtocolAllianceQueryMember>(nullptr, true); });
    addTab(Create, "create_alliance", [this] { showPage(Create); });
    addTab(Search, "search_alliance", [this] { showPage(Search); });
}

void NoAlliancePopupLayer::showPage(Page page) {
    m_tabs.select(page);
    m_offers->setVisible(page == Join);
    m_createForm->setVisible(page == Create);
    m_searchForm->setVisible(page == Search);
}

bool NoAlliancePopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (ValdrunePopupLayer::onReceiveNetResponse(reply)) return true;
    const auto* query = reply->as<ProtocolAllianceQueryMember>();
    // The flag marks the reply to the join tab's query. If that query fails, the current page
    // stays.
    if (!query || !query->getIsSwitching()) return handleJoinReply(this, reply);
    if (query->succeeded()) {
        showPage(Join);
        m_offers->setDataArray(query->getAllianceArray());
    }
    return true;
}
