/*
 * Turns the id of a push into an object of the matching class, handing it the buffer to build
 * itself from. The function keeps no state and reads nothing from the buffer itself. It covers the
 * push ids of MessageId, from NotifyConcurrentLogin to NotifyRandomEventStatus; requests are not
 * made here. The result is held as the base class YkProtocol, so whoever receives it has to find
 * out the concrete type again, as the screens do with as<>().
 */
#include "protocol/ValdruneNotifyProtocolHeaderDecoder.h"

#include "protocol/pushes/ProtocolNotifyAttack.h"
#include "protocol/pushes/ProtocolNotifyAttackLairStatus.h"
#include "protocol/pushes/ProtocolNotifyBroadcastNewKing.h"
#include "protocol/pushes/ProtocolNotifyCharge.h"
#include "protocol/pushes/ProtocolNotifyChat.h"
#include "protocol/pushes/ProtocolNotifyConcurrentLogin.h"
#include "protocol/pushes/ProtocolNotifyEffectData.h"
#include "protocol/pushes/ProtocolNotifyEventStatus.h"
#include "protocol/pushes/ProtocolNotifyHarvestAttack.h"
#include "protocol/pushes/ProtocolNotifyHeroBack.h"
#include "protocol/pushes/ProtocolNotifyHeroCaptured.h"
#include "protocol/pushes/ProtocolNotifyHeroEscaped.h"
#include "protocol/pushes/ProtocolNotifyHeroExecuted.h"
#include "protocol/pushes/ProtocolNotifyHeroExp.h"
#include "protocol/pushes/ProtocolNotifyHeroReleased.h"
#include "protocol/pushes/ProtocolNotifyLoginResult.h"
#include "protocol/pushes/ProtocolNotifyNoticeGroup.h"
#include "protocol/pushes/ProtocolNotifyOrderChange.h"
#include "protocol/pushes/ProtocolNotifyOrderComplete.h"
#include "protocol/pushes/ProtocolNotifyOrderForHelp.h"
#include "protocol/pushes/ProtocolNotifyOrderHelp.h"
#include "protocol/pushes/ProtocolNotifyPrisonerCount.h"
#include "protocol/pushes/ProtocolNotifyQuestStatus.h"
#include "protocol/pushes/ProtocolNotifyRandomEventStatus.h"
#include "protocol/pushes/ProtocolNotifyRename.h"
#include "protocol/pushes/ProtocolNotifyShutdown.h"
#include "protocol/pushes/ProtocolNotifyTroopData.h"
#include "protocol/pushes/ProtocolNotifyWonderTitleChange.h"

// The id arrives separately because it decides which class is built before the fields can be read.
// For example, 51006 gives a ProtocolNotifyTroopData. The returned Ref owns the new object.
Ref<YkProtocol> ValdruneNotifyProtocolHeaderDecoder::createFromBuffer(MessageId id, YkSocketBuffer* buffer) {
    // Each case returns at once, so nothing falls through and the order has no effect; it follows
    // MessageId to make a missing entry easy to spot.
    switch (id) {
    case MessageId::NotifyConcurrentLogin: return makeRef<ProtocolNotifyConcurrentLogin>(buffer);
    case MessageId::NotifyShutdown: return makeRef<ProtocolNotifyShutdown>(buffer);
    case MessageId::NotifyCharge: return makeRef<ProtocolNotifyCharge>(buffer);
    case MessageId::NotifyLoginResult: return makeRef<ProtocolNotifyLoginResult>(buffer);
    // From here on come the pushes numbered from 51000; the four above belong to the login and the
    // connection.
    case MessageId::NotifyChat: return makeRef<ProtocolNotifyChat>(buffer);
    case MessageId::NotifyNoticeGroup: return makeRef<ProtocolNotifyNoticeGroup>(buffer);
    case MessageId::NotifyOrderComplete: return makeRef<ProtocolNotifyOrderComplete>(buffer);
    case MessageId::NotifyOrderForHelp: return makeRef<ProtocolNotifyOrderForHelp>(buffer);
    case MessageId::NotifyOrderHelp: return makeRef<ProtocolNotifyOrderHelp>(buffer);
    case MessageId::NotifyOrderChange: return makeRef<ProtocolNotifyOrderChange>(buffer);
    case MessageId::NotifyTroopData: return makeRef<ProtocolNotifyTroopData>(buffer);
    case MessageId::NotifyAttack: return makeRef<ProtocolNotifyAttack>(buffer);
    case MessageId::NotifyAttackLairStatus: return makeRef<ProtocolNotifyAttackLairStatus>(buffer);
    case MessageId::NotifyWonderTitleChange: return makeRef<ProtocolNotifyWonderTitleChange>(buffer);
    case MessageId::NotifyBroadcastNewKing: return makeRef<ProtocolNotifyBroadcastNewKing>(buffer);
    case MessageId::NotifyHeroBack: return makeRef<ProtocolNotifyHeroBack>(buffer);
    case MessageId::NotifyHeroEscaped: return makeRef<ProtocolNotifyHeroEscaped>(buffer);
    case MessageId::NotifyHeroCaptured: return makeRef<ProtocolNotifyHeroCaptured>(buffer);
    case MessageId::NotifyHeroReleased: return makeRef<ProtocolNotifyHeroReleased>(buffer);
    case MessageId::NotifyHeroExecuted: return makeRef<ProtocolNotifyHeroExecuted>(buffer);
    case MessageId::NotifyRename: return makeRef<ProtocolNotifyRename>(buffer);
    case MessageId::NotifyEffectData: return makeRef<ProtocolNotifyEffectData>(buffer);
    case MessageId::NotifyHeroExp: return makeRef<ProtocolNotifyHeroExp>(buffer);
    case MessageId::NotifyQuestStatus: return makeRef<ProtocolNotifyQuestStatus>(buffer);
    case MessageId::NotifyEventStatus: return makeRef<ProtocolNotifyEventStatus>(buffer);
    case MessageId::NotifyPrisonerCount: return makeRef<ProtocolNotifyPrisonerCount>(buffer);
    case MessageId::NotifyHarvestAttack: return makeRef<ProtocolNotifyHarvestAttack>(buffer);
    case MessageId::NotifyRandomEventStatus: return makeRef<ProtocolNotifyRandomEventStatus>(buffer);
    // Reached by request ids such as Login and by numbers that MessageId does not name, such as
    // 51024, which an enum with a fixed underlying type can still hold. The caller must therefore
    // be ready for null. This default also keeps compilers from warning, under the usual switch
    // check, about an id without a case, so a forgotten push shows up only at run time.
    default: return nullptr;
    }
}
