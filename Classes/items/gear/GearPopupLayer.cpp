/*
 * Lists the player's gear with a count against the limit and opens the detail popup for a touched
 * card. Replies that change the gear make it drop the type filter and refill.
 */
#include "items/gear/GearPopupLayer.h"

#include "data/GameData.h"
#include "items/gear/GearDetailPopupLayer.h"
#include "protocol/MessageId.h"
#include "protocol/Reason.h"
#include "shell/Panels.h"
#include "yk/network/YkProtocol.h"

namespace {

constexpr int kTagFirstCard = 2301000;

bool changesList(const YkProtocol* reply) {
    switch (reply->getID()) {
    case MessageId::GearUse:
    case MessageId::GearEnhance: return reply->succeeded();
    // A piece that was already broken counts as a change too, since the list may still show it.
    case MessageId::GearBreak: return reply->succeeded() || reply->failedWith(Reason::AlreadyDone);
    default: return false;
    }
}

} // namespace

GearPopupLayer* GearPopupLayer::create(const std::vector<GearType>& types) {
    return makeTemporary<GearPopupLayer>(types);
}

void GearPopupLayer::initAsSubLayer() {
    GearListPopupLayer::initAsSubLayer();
    addList(tr("gear"), 3.5f, 0.19f, kTagFirstCard);
    m_amount = ui::label(this, "", 0.0414f, {getPanel().centre(), 0.13f, 0.9f * getPanel().width, 0.07f},
                         {.color = ui::kGold, .align = hasTabs() ? HAlign::Left : HAlign::Center});
    // Last, because the first fill runs updateByData, which writes to m_amount.
    showFirstTab();
}

void GearPopupLayer::updateByData() {
    GearListPopupLayer::updateByData();
    // Counts the listed pieces, not all that are owned, so the number follows the tab.
    m_amount->setString(
        ui::captioned("amount", strFormat("%zu/%d", getListedCount(), GameData::getInstance()->getGearMax())));
}

void GearPopupLayer::gearTouchCallback(GearData* gear) {
    showNextPopupLayer(GearDetailPopupLayer::create(gear), PopupMode::StepAside);
}

bool GearPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (GearListPopupLayer::onReceiveNetResponse(reply)) return true;
    if (changesList(reply)) {
        // Must precede updateByData, which reads the listed type.
        listAllTypes();
        updateByData();
    }
    return false;
}
