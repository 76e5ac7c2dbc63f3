#pragma once
/// One row of a selection of troops: the kind, and how many of it the player chose.

#include "data/troops/Troop.h"

class TroopParam final : public Object {
public:
    explicit TroopParam(Troop* troop = nullptr, int amount = 0) : m_troop(troop), m_amount(amount) {}

    Troop* getTroop() const { return m_troop; }
    void setTroop(Troop* troop) { m_troop = troop; }
    int getAmount() const { return m_amount; }
    void setAmount(int amount) { m_amount = amount; }

private:
    Ref<Troop> m_troop;
    int m_amount;
};

/// Choosing the wounded to heal takes the same rows as choosing an army.
using HospitalParam = TroopParam;
