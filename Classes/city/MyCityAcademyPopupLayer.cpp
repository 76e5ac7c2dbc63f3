/*
 * Joins the order rows, the tabs and the research tree in one popup, with the tree showing the
 * group of the chosen tab. The tab's index links them: it runs from the key list to kGroupOfTab
 * and on to the tree. A successful level-up reply refreshes the data on show.
 */
#include "city/MyCityAcademyPopupLayer.h"

#include "city/CityUi.h"
#include "city/ResearchTree.h"
#include "data/city/Building.h"
#include "data/city/Research.h"
#include "shell/Requests.h"

namespace {

/// Higher than the other buildings' panels, in the same shape.
constexpr float kTallPanel = 0.9f;
constexpr const char* kPanel = "bg_popup_21.png";
// In the order of the keys in addTabs, since the tab's index picks the entry: 1 is "troop" there
// and Troop here.
constexpr ResearchGroup kGroupOfTab[] = {ResearchGroup::Resource, ResearchGroup::Troop, ResearchGroup::Trap};

PendingOrder* findResearchOrder() {
    return ownPlayer()->getPendingOrderByType(OrderType::Research);
}

} // namespace

void MyCityAcademyPopupLayer::showInPlaceOf(YkPopupLayer* popup) {
    // Level 0 counts as no academy, and the calling popup then stays where it is.
    if (ownBuildingLevel(BuildingId::Academy) < 1) return toast("build_academy_first");
    popup->showNextPopupLayer(create(), PopupMode::HandOver);
}

MyCityAcademyPopupLayer::MyCityAcademyPopupLayer() : MyCityPopupLayer(BuildingId::Academy, kTag) {
    addUsedImageName(kPanel);
    for (const Research* research : ResearchCache::getInstance()->getResearchArray())
        addUsedImageName(research->getImageName());
}

void MyCityAcademyPopupLayer::initAsSubLayer() {
    MyCityPopupLayer::initAsSubLayer();
    const float width = addPanel(kPanel, kTallPanel);
    addOrderRow(width, 0.77f);
    addTabs(width);
    m_tree = ui::add<ResearchContainer>(this, {0.5f, 0.37f, 0.9f * width, 0.44f}, this);
    addOrderRow(width, 0.09f, 0.1f,
                {.findOrder = findResearchOrder, .cancelTag = kTagCancelResearch, .idleKey = "no_research_is_going"});
    // Needs the tabs and m_tree in place, as it selects the first tab and hands the tree its
    // group.
    tabTouchCallback(0);
    updateByData();
}

void MyCityAcademyPopupLayer::addTabs(float panelWidth) {
    constexpr float kY = 0.6525f;
    const float tabWidth = ui::widthOf(this, "bg_button_6.png", TabGroup::kHeight);
    float x = 0.5f - 0.45f * panelWidth + tabWidth / 2; // from the tree's left end
    int tab = 0;
    for (const char* key : {"resource", "troop", "trap"}) {
        m_tabs.add(this, tr(key), {x, kY}, [this, tab] { tabTouchCallback(tab); });
        x += 1.05f * tabWidth;
        ++tab;
    }
}

void MyCityAcademyPopupLayer::tabTouchCallback(int tab) {
    m_tabs.select(tab);
    m_tree->setResearchGroup(kGroupOfTab[tab]);
}

bool MyCityAcademyPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (MyCityPopupLayer::onReceiveNetResponse(reply)) return true;
    // The reply is left unclaimed even after the refresh, by the false below.
    if (reply->getID() == MessageId::ResearchLevelUp && reply->succeeded()) updateByData();
    return false;
}
