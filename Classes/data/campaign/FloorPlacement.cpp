// How a floor is laid out from its record. The rules of play are in FloorCombatData.cpp.

#include "data/Decoding.h"
#include "data/campaign/FloorCombatData.h"
#include "data/campaign/LevelCombatData.h"
#include "engine/core/Random.h"
#include "yk/util/Utils.h"

// The whole record is read before anything is placed, so a crowded floor still consumes all of its
// data and the next floor starts at the right position in the buffer.
void FloorCombatData::decode(YkSocketBuffer* buffer, const LevelCombatData& run, int arrivalRow, int arrivalColumn,
                             bool isLastFloor) {
    const int attackFlags = buffer->readInt();
    const int armorFlags = buffer->readInt();
    const int crystals = buffer->readInt();
    const int moralePickups = buffer->readInt();
    const int manaPickups = buffer->readInt();
    const int cost = run.getScrollCost();
    std::vector<Ref<ScrollData>> scrolls;
    buffer->readList([&] { scrolls.emplace_back(makeRef<ScrollData>(cost))->decode(buffer); });
    m_enemies = readRecords<CampaignEnemyData>(buffer);

    // Must precede the first placeDrop, which takes slots off this list. The arrival slot is
    // settled first, so neither an enemy nor the other stair can land on it.
    m_noDropSlots = m_slots;
    m_downstair = getSlot(arrivalRow, arrivalColumn);
    placeDrop(m_downstair, DropType::DownStair);
    placeEnemiesAndStair(isLastFloor ? DropType::TopStair : DropType::UpStair);

    // The order of the calls decides what is left out when room runs short: attack flags go first,
    // scrolls last. The two stairs leave 28 of the 30 slots, including those under enemies.
    const auto scatter = [this](int count, DropType type, auto&& createPayload) {
        for (int i = 0; i < count && !m_noDropSlots.empty(); ++i)
            placeDrop(Utils::randomElement(m_noDropSlots), type, createPayload(i));
    };
    const auto noPayload = [](int) { return nullptr; };
    scatter(attackFlags, DropType::Flag, [&](int) { return makeRef<FlagData>(FlagType::Attack, cost); });
    scatter(armorFlags, DropType::Flag, [&](int) { return makeRef<FlagData>(FlagType::Armor, cost); });
    scatter(crystals, DropType::MagicCrystal, noPayload);
    scatter(moralePickups, DropType::Morale, noPayload);
    scatter(manaPickups, DropType::Mana, noPayload);
    scatter(static_cast<int>(scrolls.size()), DropType::Scroll, [&](int i) { return scrolls[i]; });

    applyPlayerSkills(run);
}

void FloorCombatData::placeEnemiesAndStair(DropType stair) {
    // Works on a copy, because a slot given an enemy must stay available for a drop.
    Slots vacant = m_noDropSlots;
    // With 29 slots left after the arrival slot, a 30th enemy is cut. The run counts its enemies
    // from this list, so it must hold only those that got a slot.
    if (m_enemies.size() > vacant.size()) m_enemies.resize(vacant.size());
    // Filled in the order the enemies were received, so back() is the slot of the last one.
    Slots occupied;
    for (CampaignEnemyData* enemy : m_enemies)
        occupied.emplace_back(Utils::takeRandomElement(vacant))->setCampaignEnemyData(enemy);

    // The way on lies under an enemy, and the way out under the boss.
    if (occupied.empty())
        m_upstair = Utils::randomElement(vacant);
    else
        m_upstair = stair == DropType::TopStair ? occupied.back() : Utils::randomElement(occupied);
    placeDrop(m_upstair, stair);
}

void FloorCombatData::placeDrop(LevelSlot* slot, DropType type, Object* payload) {
    slot->setLevelSlotDrop(makeRef<LevelSlotDrop>(type, payload));
    // Off the list, the slot cannot be drawn again and have its drop replaced.
    std::erase(m_noDropSlots, slot);
}

void FloorCombatData::applyPlayerSkills(const LevelCombatData& run) {
    const CampaignSkillData* crown = run.getCampaignSkillData(CampaignSkillId::ShowCrown);
    // Drawn once per floor, and only with the skill. At a chance of 30, a draw of 0.25 shows the
    // crown and 0.5 does not.
    m_isShowCrown = crown && randomSingle() * 100 < static_cast<float>(crown->getChance());
    m_freeFlagTimes = run.getCampaignSkillData(CampaignSkillId::FreeDispel) ? 1 : 0;
    m_freeScrollTimes = run.getCampaignSkillData(CampaignSkillId::FreeScroll) ? 1 : 0;
}
