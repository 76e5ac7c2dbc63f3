// What every scene does about the pushes that concern the whole game.

#include "data/city/Building.h"
#include "data/hero/Hero.h"
#include "data/items/Item.h"
#include "data/orders/CityOrders.h"
#include "data/orders/PendingOrderTroopMarch.h"
#include "data/player/Player.h"
#include "data/player/Reward.h"
#include "data/player/Status.h"
#include "data/progress/Event.h"
#include "data/progress/FeatureUnlock.h"
#include "data/text/StringResCache.h"
#include "data/worldmap/WonderParam.h"
#include "protocol/pushes/ProtocolNotifyAttack.h"
#include "protocol/pushes/ProtocolNotifyAttackLairStatus.h"
#include "protocol/pushes/ProtocolNotifyBroadcastNewKing.h"
#include "protocol/pushes/ProtocolNotifyCharge.h"
#include "protocol/pushes/ProtocolNotifyHarvestAttack.h"
#include "protocol/pushes/ProtocolNotifyHeroExp.h"
#include "protocol/pushes/ProtocolNotifyOrderComplete.h"
#include "protocol/pushes/ProtocolNotifyOrderForHelp.h"
#include "protocol/pushes/ProtocolNotifyOrderHelp.h"
#include "protocol/pushes/ProtocolNotifyRandomEventStatus.h"
#include "protocol/pushes/ProtocolNotifyWonderTitleChange.h"
#include "shell/Requests.h"
#include "shell/Screens.h"
#include "shell/ValdruneMainLayer.h"
#include "shell/help/FeatureUnlockPopupLayer.h"
#include "shell/popups/RewardPopupLayer.h"
#include "shell/widgets/BroadcastSprite.h"
#include "shell/widgets/ToastSprite.h"

namespace {

// Looks up the text by its key, fills in the arguments and shows the result as a broadcast.
template <class... Arguments>
void broadcast(std::string_view key, const Arguments&... arguments) {
    BroadcastSprite::show(tr(key, arguments...));
}

// Shows what a charge brought. A gold card is listed as one card plus the first reward from
// EventCache, in place of the amount in the push; for other items, or none, the amount is listed
// as gold. Example: an amount of 500 without an item gives a single entry of 500 gold.
void announce(const ProtocolNotifyCharge& charge) {
    std::vector<Ref<Reward>> rewards;
    int gold = charge.getAmount();
    if (Item* item = charge.getItem(); item && item->getType() == ItemType::GoldCard) {
        rewards.push_back(makeRef<RewardItem>(item, 1));
        gold = EventCache::getInstance()->getGoldCardFirstReward();
    }
    rewards.push_back(makeRef<RewardResource>(Status::Gold, gold));
    showPopup(RewardPopupLayer::create(rewards));
}

void announce(const ProtocolNotifyOrderComplete& push) {
    // Without a decoded order there is no text to show, so the push passes silently.
    if (const PendingOrder* order = push.getPendingOrder()) BroadcastSprite::show(order->getCompleteText());
}

void announce(const ProtocolNotifyOrderForHelp& push) {
    if (const PendingOrder* order = push.getPendingOrder())
        broadcast("building_for_help_broadcast", Player::nicknameOf(order->getPlayer()));
}

void announce(const ProtocolNotifyOrderHelp& push) {
    if (const PendingOrder* order = push.getPendingOrder())
        broadcast("building_help_broadcast", order->getHelpText(), Player::nicknameOf(push.getPlayer()));
}

// Warns of attacks on the city or a camp, and of scouts. A cancelled attack has a text of its own,
// a cancelled scout none, and marches with other purposes are not announced.
void announce(const ProtocolNotifyAttack& warning) {
    const MarchPurpose purpose = warning.getPurpose();
    if (purpose == MarchPurpose::AttackCity || purpose == MarchPurpose::AttackCamp) {
        broadcast(warning.getIsCancel() ? "notify_attack_cancel" : "notify_attack", warning.getPlayerNickname());
    } else if (purpose == MarchPurpose::Scout && !warning.getIsCancel()) {
        broadcast("notify_scout", warning.getPlayerNickname());
    }
}

void announce(const ProtocolNotifyHarvestAttack& push) {
    broadcast("harvest_enemy_encounter", push.getPlayerNickname());
}

void announce(const ProtocolNotifyRandomEventStatus& push) {
    const Event* event = push.getEvent();
    // An event that the table does not know has no type or parameter to choose a text by.
    if (!event) return;
    const bool hasStarted = push.getEventStatus() == ProtocolNotifyRandomEventStatus::kStarted;
    if (event->getType() == EventType::RandomAlliance) {
        broadcast(hasStarted ? "alliance_event_start" : "alliance_event_end");
    } else {
        // The parameter is part of the key: with 3, a start looks up self_event_3_start and an end
        // self_event_3_end. The joined key is a temporary that lives until broadcast returns,
        // which is as long as its string_view is needed.
        broadcast(formatText("self_event_%lld", event->getParam()) + (hasStarted ? "_start" : "_end"));
    }
}

void announce(const ProtocolNotifyAttackLairStatus& push) {
    // Only an arrival is announced, but the data is refreshed either way, as the table below says.
    if (push.getNotifyArrived()) broadcast("troop_is_wait_for_attacking_lair");
}

void announce(const ProtocolNotifyWonderTitleChange& push) {
    if (const WonderTitle* title = push.getWonderTitle())
        ToastSprite::show(
            tr(push.getIsGranted() ? "your_title_is_granted" : "your_title_is_cancelled", title->getName()));
}

void announce(const ProtocolNotifyBroadcastNewKing& push) {
    broadcast("someone_become_new_king", push.getNewKingName());
}

void announce(const ProtocolNotifyHeroExp& push) {
    showLevelUpIfAny(push);
}

// Gives the typed announce overloads the one signature that the table can store. The template
// argument picks the overload, and a push of another type is ignored.
template <class Push>
void announceAs(YkProtocol* push) {
    if (const Push* known = push->as<Push>()) announce(*known);
}

// Plays the completion sound, and first opens a popup if a building has reached a level that
// unlocks a feature.
void celebrate(const ProtocolNotifyOrderComplete& push) {
    // A dynamic_cast of null yields null, so a push without an order just plays the sound.
    const auto* order = dynamic_cast<const PendingOrderBuilding*>(push.getPendingOrder());
    if (const Building* building = order ? order->getBuilding() : nullptr)
        if (auto* unlocked = FeatureUnlockCache::getInstance()->getLevel(building->getId(), order->getLevel()))
            showPopup(FeatureUnlockPopupLayer::create(unlocked));
    Yk::sharedYk()->playSound("order_complete.mp3");
}

// What follows the announcement. Refresh and RefreshAndStop both call updateByData, but only
// RefreshAndStop makes onReceiveNetNotify return true.
enum class Then { Nothing, Refresh, RefreshAndStop };

// One row of the table below. A push is announced by a function, by a fixed text or not at all;
// both pointers may stay null.
struct Reaction {
    MessageId id;
    Then then;
    void (*announce)(YkProtocol*) = nullptr;
    /// For a push that always reads the same.
    const char* broadcastKey = nullptr;
};

// Searched from the front by id, so a second row for the same id would have no effect. Example:
// NotifyAttack may broadcast a warning, refreshes the data and returns true, while NotifyHeroExp
// at most shows a level-up and returns false.
constexpr Reaction kReactions[] = {
    {MessageId::NotifyLoginResult, Then::Refresh}, // a login that a queue let through replaces the player
    {MessageId::NotifyCharge, Then::RefreshAndStop, announceAs<ProtocolNotifyCharge>},
    {MessageId::NotifyNoticeGroup, Then::RefreshAndStop},
    {MessageId::NotifyOrderComplete, Then::Refresh, announceAs<ProtocolNotifyOrderComplete>},
    {MessageId::NotifyOrderForHelp, Then::Refresh, announceAs<ProtocolNotifyOrderForHelp>},
    {MessageId::NotifyOrderHelp, Then::Refresh, announceAs<ProtocolNotifyOrderHelp>},
    {MessageId::NotifyTroopData, Then::Refresh},
    {MessageId::NotifyAttack, Then::RefreshAndStop, announceAs<ProtocolNotifyAttack>},
    {MessageId::NotifyAttackLairStatus, Then::RefreshAndStop, announceAs<ProtocolNotifyAttackLairStatus>},
    {MessageId::NotifyWonderTitleChange, Then::Nothing, announceAs<ProtocolNotifyWonderTitleChange>},
    {MessageId::NotifyBroadcastNewKing, Then::Nothing, announceAs<ProtocolNotifyBroadcastNewKing>},
    {MessageId::NotifyHeroBack, Then::Refresh, nullptr, "prisoner_escaped_for_self_title"},
    {MessageId::NotifyHeroEscaped, Then::Refresh, nullptr, "prisoner_escaped_title"},
    {MessageId::NotifyHeroCaptured, Then::Refresh, nullptr, "hero_captured_title"},
    {MessageId::NotifyHeroReleased, Then::Refresh, nullptr, "hero_released_title"},
    {MessageId::NotifyHeroExecuted, Then::Refresh, nullptr, "hero_executed_title"},
    {MessageId::NotifyRename, Then::Refresh, nullptr, "mail_rename_title"},
    {MessageId::NotifyEffectData, Then::Refresh},
    {MessageId::NotifyHeroExp, Then::Nothing, announceAs<ProtocolNotifyHeroExp>},
    {MessageId::NotifyQuestStatus, Then::Refresh},
    {MessageId::NotifyPrisonerCount, Then::Refresh},
    {MessageId::NotifyHarvestAttack, Then::RefreshAndStop, announceAs<ProtocolNotifyHarvestAttack>},
    {MessageId::NotifyRandomEventStatus, Then::RefreshAndStop, announceAs<ProtocolNotifyRandomEventStatus>},
};

} // namespace

// Tries the concurrent login, the base class, the shutdown and the table, in that order. True
// means that the push is used up; false is returned for an id without a row, and also for rows
// that announce or refresh but do not stop.
bool ValdruneMainLayer::onReceiveNetNotify(YkProtocol* push) {
    // While the notice is disabled, this push takes the same path as the others.
    if (push->getID() == MessageId::NotifyConcurrentLogin && !m_disableConcurrentLoginNotify) {
        showNotice(tr("login_concurrent"), kTagLoggedInElsewhere);
        return true;
    }
    // What the base class takes gets no reaction from the table.
    if (YkMainLayer::onReceiveNetNotify(push)) return true;
    if (push->getID() == MessageId::NotifyShutdown) {
        showShutdownToast();
        return true;
    }

    const auto* reaction = std::ranges::find(kReactions, push->getID(), &Reaction::id);
    if (reaction == std::end(kReactions)) return false;
    if (reaction->announce) reaction->announce(push);
    if (reaction->broadcastKey) broadcast(reaction->broadcastKey);
    if (reaction->then != Then::Nothing) updateByData();
    // Comes after updateByData, whereas the announcement comes before it.
    if (const auto* completed = push->as<ProtocolNotifyOrderComplete>()) celebrate(*completed);
    return reaction->then == Then::RefreshAndStop;
}
