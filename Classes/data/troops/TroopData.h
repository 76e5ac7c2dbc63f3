#pragma once
/// How many of one troop a player has at home, wounded and away.

#include "data/troops/Troop.h"

class YkSocketBuffer;

class TroopData final : public Object {
public:
    /// Changes nothing when the buffer is or goes bad.
    void decode(YkSocketBuffer* buffer);

    /// Null for an id that the troop table does not know.
    Troop* getTroop() const { return m_troop; }
    void setTroop(Troop* troop) { m_troop = troop; }
    int getAmount() const { return m_amount; }
    void setAmount(int amount) { m_amount = amount; }
    int getWounded() const { return m_wounded; }
    void setWounded(int wounded) { m_wounded = wounded; }
    int getDispatch() const { return m_dispatch; }
    void setDispatch(int dispatch) { m_dispatch = dispatch; }

private:
    Ref<Troop> m_troop;
    int m_amount = 0;
    int m_wounded = 0;
    int m_dispatch = 0;
};
