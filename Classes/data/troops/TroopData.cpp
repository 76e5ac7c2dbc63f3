/*
 * Decodes one troop count record and resolves its id through TroopCache, so the troop table has to
 * be loaded first.
 */
#include "data/troops/TroopData.h"

#include "data/troops/TroopCache.h"
#include "yk/network/YkSocketBuffer.h"

void TroopData::decode(YkSocketBuffer* buffer) {
    const int troopId = buffer->readInt();
    const int amount = buffer->readInt();
    const int wounded = buffer->readInt();
    const int dispatch = buffer->readInt();
    // The values wait in locals until this check, so a truncated message cannot leave a
    // half-updated record.
    if (buffer->isBad()) return;

    m_troop = TroopCache::getInstance()->getTroop(troopId);
    m_amount = amount;
    m_wounded = wounded;
    m_dispatch = dispatch;
}
