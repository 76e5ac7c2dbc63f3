/*
 * Reads the packages' prices from XML and picks the one in the currency that the profile calls
 * for.
 */
#include "data/items/Charge.h"

#include "data/settings/Profile.h"
#include "yk/util/Utils.h"

bool ExchangeRate::init(const XmlElement& xml) {
    return xml.require("currency", m_currency) && xml.require("amount", m_amount);
}

bool Charge::init(const XmlElement& xml) {
    return xml.require("id", m_id) && xml.children("exchange_rate", m_rates);
}

std::string ChargeCache::getPrice(std::string_view chargeId) const {
    const Charge* charge = Utils::getById(m_charges, chargeId);
    if (!charge) return {};
    const std::string_view currency = Profile::getInstance()->isPricedInDollars() ? "USD" : "RMB";
    // The first rate with the exact currency code wins. The amount is text and goes out as
    // written, with no conversion from another currency.
    for (const ExchangeRate* rate : charge->getExchangeRateArray())
        if (rate->getCurrency() == currency) return rate->getAmount();
    return {};
}
