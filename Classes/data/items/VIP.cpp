/*
 * Reads one VIP level from XML and finds the level that an amount of charged gold reaches, or what
 * the level after it asks for.
 */
#include "data/items/VIP.h"

#include "data/player/Effect.h"
#include "data/player/Player.h"
#include "yk/util/Utils.h"

bool VIP::init(const XmlElement& xml) {
    return xml.require("level", m_level) && xml.require("gold_charged", m_goldCharged)
           && xml.children("effect", m_effects);
}

VIP* VIPCache::getCurrentVIP(int64_t goldCharged) const {
    VIP* reached = nullptr;
    // There is no early exit and the last match wins, so the entries must stand in rising order of
    // gold.
    for (VIP* level : m_levels)
        if (level->getGoldCharged() <= goldCharged) reached = level;
    return reached;
}

VIP* VIPCache::getCurrentVIP() const {
    const Player* player = Player::getInstance();
    return player ? getCurrentVIP(player->getGoldCharged()) : nullptr;
}

int VIPCache::getNextLevelGoldCharged() const {
    const VIP* current = getCurrentVIP();
    // Levels count from 1 but indexes from 0, so level 3 looks up index 3, the fourth entry, and
    // having no level yet looks up the first.
    const Ref<VIP> next = Utils::elementOrZero(m_levels, current ? current->getLevel() : 0);
    return next ? next->getGoldCharged() : -1;
}
