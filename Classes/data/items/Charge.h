#pragma once
/// What the packages sold for real money cost in each currency.

#include "data/DefinitionTable.h"

class ExchangeRate final : public Object {
public:
    static constexpr const char* kLabel = "ExchangeRate";

    bool init(const XmlElement& xml);

    const std::string& getCurrency() const { return m_currency; }
    /// The price as it is shown.
    const std::string& getAmount() const { return m_amount; }

private:
    std::string m_currency;
    std::string m_amount;
};

class Charge final : public Object {
public:
    static constexpr const char* kLabel = "charge";

    bool init(const XmlElement& xml);

    /// The store's product id.
    const std::string& getId() const { return m_id; }
    const std::vector<Ref<ExchangeRate>>& getExchangeRateArray() const { return m_rates; }

private:
    std::string m_id;
    std::vector<Ref<ExchangeRate>> m_rates;
};

class ChargeCache final : public DefinitionTable<ChargeCache> {
public:
    ChargeCache() : DefinitionTable("charge.xml", Charge::kLabel) {}

    void unload() override { m_charges.clear(); }

    /// In the currency of this login channel; empty if the package has no price in it.
    std::string getPrice(std::string_view chargeId) const;

private:
    bool read(const XmlElement& root) override { return root.children("charge", m_charges); }

    std::vector<Ref<Charge>> m_charges;
};
