/*
 * Lets the player pick a piece of gear to spend on enhancing the target. A touched card leads to a
 * question with the chances, OK sends the request, and the reply brings a result popup, a notice
 * or a toast. Success and failure of the attempt both end in kTagOutcomeSeen, which closes the
 * list; a refused request leaves it open.
 */
#include "items/gear/GearSelectPopupLayer.h"

#include "items/gear/GearResultPopupLayer.h"
#include "items/gear/GearSprite.h"
#include "protocol/gear/ProtocolGearEnhance.h"
#include "shell/Requests.h"

namespace {

constexpr int kTagEnhanceQuestion = 8600100;
constexpr int kTagFirstCard = 8601000;

// Divides by 100.0 to keep the fraction: 1250 gives 12.5.
double percentOf(int hundredths) {
    return hundredths / 100.0;
}

} // namespace

GearSelectPopupLayer* GearSelectPopupLayer::create(GearData* target, const std::vector<GearType>& types,
                                                   std::vector<Ref<GearData>> excluded) {
    return makeTemporary<GearSelectPopupLayer>(target, types, std::move(excluded));
}

GearSelectPopupLayer::GearSelectPopupLayer(GearData* target, const std::vector<GearType>& types,
                                           std::vector<Ref<GearData>> excluded)
    : GearListPopupLayer(types, std::move(excluded)), m_target(target) {}

GearData* GearSelectPopupLayer::getGearData() const {
    return m_target;
}

void GearSelectPopupLayer::initAsSubLayer() {
    GearListPopupLayer::initAsSubLayer();
    addList(tr("enhance"), 4.2f, 0.08f, kTagFirstCard);
    showFirstTab();
}

void GearSelectPopupLayer::updateByData() {
    // Looks the target up again before each fill, so that later steps use its current record. If
    // there is none, nothing is left to enhance and the popup closes.
    GearData* current = currentRecordOf(m_target);
    if (!current) return backCallback();
    m_target = current;
    GearListPopupLayer::updateByData();
}

void GearSelectPopupLayer::gearTouchCallback(GearData* material) {
    // A reply may have left either piece without a definition since the list was drawn.
    if (!m_target->getGear() || !material->getGear()) return updateByData();
    const double bonus = percentOf(m_target->getEnhanceBonusChance());
    // The base chance depends on both tiers, the material's first and the target's second. With a
    // base of 3000 and a bonus of 550, the prompt gets 35.5, 30 and 5.5.
    const double base = percentOf(GearCache::getInstance()->getEnhanceSuccessBaseChanceByTier(
        material->getGear()->getTier(), m_target->getGear()->getTier()));
    askQuestion(tr("gear_enhance_prompt", bonus + base, base, bonus), kTagEnhanceQuestion, material);
}

bool GearSelectPopupLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    if (GearListPopupLayer::onMessageLayerResult(button, tag, userObject)) return true;
    if (tag != kTagEnhanceQuestion && tag != kTagOutcomeSeen) return false;
    // An answer other than OK is still claimed, but changes nothing.
    if (button != kButtonOk) return true;
    if (tag == kTagEnhanceQuestion) {
        // The material travels with the question as its user object, so no member has to remember
        // it.
        sendRequest<ProtocolGearEnhance>(m_target->getId(), userObject.as<GearData>()->getId());
    } else {
        backCallback();
        refreshScene();
    }
    return true;
}

bool GearSelectPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (GearListPopupLayer::onReceiveNetResponse(reply)) return true;
    if (const auto* enhance = reply->as<ProtocolGearEnhance>()) onEnhanceReply(enhance);
    return false;
}

// Two kinds of success are told apart: succeeded() is about the request, getIsEnhanceSuccess()
// about the attempt. Limit is tested first, as it would otherwise fall into the general branch for
// refusals.
void GearSelectPopupLayer::onEnhanceReply(const ProtocolGearEnhance* reply) {
    if (reply->failedWith(Reason::Limit)) {
        toast("gear_already_max_quality");
    } else if (!reply->succeeded()) {
        toastGearNotSpent(reply);
    } else if (reply->getIsEnhanceSuccess()) {
        showPopup(GearEnhanceResultPopupLayer::create(m_target));
    } else {
        showNotice(tr("gear_enhance_failed", percentOf(reply->getExtraEnhanceBonusChance())), kTagOutcomeSeen);
    }
}

// Takes the base type of replies, so it is not tied to enhancement.
void toastGearNotSpent(const YkProtocol* reply) {
    toastFailure(reply, {{Reason::AlreadyDone, "gear_not_exsit"},
                         {Reason::Busy, "gear_in_use"},
                         {Reason::WrongState, "cannot_break_due_to_gem"}});
}
