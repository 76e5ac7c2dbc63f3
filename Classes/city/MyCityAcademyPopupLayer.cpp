#include "city/MyCityAcademyPopupLayer.h"

#include "city/CityUi.h"
#include "city/ResearchTree.h"
#include "data/city/Building.h"
#include "data/city/Research.h"
#include "shell/Requests.h"

namespace {

constexpr const char* kPanel = "bg_popup_21.png";
constexpr ResearchGroup kGroupOfTab[] = {ResearchGroup::Resource, ResearchGroup::Troop, ResearchGroup::Trap};

PendingOrder* findResearchOrder() {
    return ownPlayer()->getPendingOrderByType(OrderType::Research);
}

} // namespace

void MyCityAcademyPopupLayer::showInPlaceOf(YkPopupLayer* popup) {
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
    const float width = addPanel(kPanel);
    m_tabs.addColumn(this, width, {tr("resource"), tr("troop"), tr("trap")},
                     [this](int tab) { tabTouchCallback(tab); });
    addOrderRow(width, 0.735f);
    m_tree = ui::add<ResearchContainer>(this, {0.5f, 0.447f, 0.9f * width, 0.45f}, this);
    addOrderRow(width, 0.16f, 0.1f,
                {.findOrder = findResearchOrder, .cancelTag = kTagCancelResearch, .idleKey = "no_research_is_going"});
    tabTouchCallback(0);
    updateByData();
}

void MyCityAcademyPopupLayer::tabTouchCallback(int tab) {
    m_tabs.select(tab);
    m_tree->setResearchGroup(kGroupOfTab[tab]);
}

bool MyCityAcademyPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (MyCityPopupLayer::onReceiveNetResponse(reply)) return true;
    if (reply->getID() == MessageId::ResearchLevelUp && reply->succeeded()) updateByData();
    return false;
}
