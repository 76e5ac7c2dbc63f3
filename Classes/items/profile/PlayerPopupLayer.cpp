/*
 * Shows the profile as two pages, basic and skill, behind a column of tabs, with one page selected
 * at a time. The basic tab switches at once, while the skill tab first sends a status query and
 * switches when the successful reply arrives in onReceiveNetResponse. Replies to skill level-ups
 * and skill resets also arrive there and go to the two report functions, which toast or prompt and
 * refresh the scene where the outcome calls for it.
 */
#include "items/profile/PlayerPopupLayer.h"

#include "data/hero/HeroSkill.h"
#include "items/profile/PlayerBasicPage.h"
#include "items/profile/PlayerHeroSkillPage.h"
#include "protocol/account/ProtocolHeroSkillLevelUp.h"
#include "protocol/account/ProtocolHeroSkillReset.h"
#include "protocol/account/ProtocolQueryPlayerStatus.h"
#include "shell/Panels.h"
#include "shell/Requests.h"
#include "shell/ValdruneMainLayer.h"
#include "shell/help/FeatureTipLayer.h"
#include "shell/widgets/ToastSprite.h"

namespace {

// The values double as positions in m_tabs, so their order must match the captions given to
// addColumn.
enum Tab { kBasicTab, kSkillTab };

void reportLevelUp(const ProtocolHeroSkillLevelUp& reply) {
    if (toastFailure(&reply, {{Reason::NoRight, "cannot_be_done_due_to_target_status"}})) return;
    if (reply.failedWith(Reason::NotAllowed)) {
        // The skill is looked up by the id in the reply and may be missing from the cache, in
        // which case the requirement is shown with an empty name.
        const HeroSkill* skill = HeroSkillCache::getInstance()->getSkill(reply.getHeroSkillId());
        ToastSprite::show(ui::captioned("requirement", skill ? skill->getUnlockSkillName() : ""));
        return refreshScene();
    }
    // Too few points or a level already at its maximum means the page showed outdated numbers, so
    // these two failures refresh the scene just as a success does.
    const bool wasStale =
        toastFailure(&reply, {{Reason::NotEnough, "not_enough_skill_point"}, {Reason::Limit, "skill_level_reach_max"}});
    if (reply.succeeded() || wasStale) refreshScene();
}

void reportReset(const YkProtocol& reply) {
    toastFailure(&reply, {{Reason::NoRight, "cannot_be_done_due_to_target_status"}});
    // Lack of gold gets a prompt instead of a toast, and still refreshes so that the shown amounts
    // are current.
    const bool lacksGold = reply.failedWith(Reason::NotEnough);
    if (lacksGold) ValdruneMainLayer::showNotEnoughPrompt(Status::Gold);
    if (reply.succeeded() || lacksGold) refreshScene();
}

} // namespace

PlayerPopupLayer::PlayerPopupLayer() {
    setTag(kTag);
    for (const HeroSkill* skill : HeroSkillCache::getInstance()->getSkillArray()) addUsedImageName(skill->getImage());
}

void PlayerPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const Rect panel(0.5f, 0.5f, 0.7f * getScreenRatioFactor(), 0.9f);
    ui::panel(this, ui::kPopupSkin, panel);
    createTitleButton(panel.width, panel.height);
    m_tabs.addColumn(this, panel.width, {tr("basic"), tr("skill")},
                     [this](int tab) { tab == kBasicTab ? basicTouchCallback() : skillTouchCallback(); });

    m_basicPage = PlayerBasicPage::create(panel, getPriority(), this);
    m_skillPage = PlayerHeroSkillPage::create(panel, getPriority(), this);
    // m_pages holds the pages themselves, so selecting goes by node and not by tab number.
    m_pages.addItem({m_basicPage, nullptr});
    m_pages.addItem({m_skillPage, nullptr});
    basicTouchCallback();
}

void PlayerPopupLayer::basicTouchCallback() {
    m_tabs.select(kBasicTab);
    m_pages.select(m_basicPage);
}

void PlayerPopupLayer::skillTouchCallback() {
    const auto query = makeRef<ProtocolQueryPlayerStatus>(PlayerStatusMode::HeroSkills);
    // The tab button travels with the query and comes back with the reply, where showSkillPage
    // turns it into a tab index again.
    query->setUserObject(m_tabs.getTab(kSkillTab));
    Yk::sharedYk()->sendProtocol(query);
}

void PlayerPopupLayer::showSkillPage(const Object* tabButton) {
    m_tabs.select(m_tabs.indexOf(tabButton));
    m_pages.select(m_skillPage);
    // The page was built in initAsSubLayer, before this reply, so it has to read the new status
    // now.
    m_skillPage->updateByData();
    FeatureTipLayer::showIfDue(PlayerHeroSkillPage::kTag);
}

bool PlayerPopupLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    if (ValdrunePopupLayer::onMessageLayerResult(button, tag, userObject)) return true;
    if (tag != PlayerHeroSkillPage::kTagResetQuestion) return false;
    if (button == kButtonOk) sendRequest<ProtocolHeroSkillReset>();
    // The answer to the reset question is consumed whichever button was pressed; OK alone sends
    // the request.
    return true;
}

bool PlayerPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (ValdrunePopupLayer::onReceiveNetResponse(reply)) return true;
    if (const auto* query = reply->as<ProtocolQueryPlayerStatus>()) {
        // A failed query, or one for another mode, leaves the current page in place but still
        // counts as handled.
        if (query->succeeded() && query->getMode() == PlayerStatusMode::HeroSkills)
            showSkillPage(query->getUserObject());
    } else if (const auto* levelUp = reply->as<ProtocolHeroSkillLevelUp>()) {
        reportLevelUp(*levelUp);
    } else if (reply->as<ProtocolHeroSkillReset>()) {
        reportReset(*reply);
    } else {
        return false;
    }
    return true;
}
