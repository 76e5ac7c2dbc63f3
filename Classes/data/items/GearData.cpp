/*
 * Holds the state of an owned piece of gear, decoded from the network, and derives its bonuses,
 * texts and evolution from shared definitions. The message carries ids only; decoding turns them
 * into references through the gear, item and skill tables, which therefore have to be loaded
 * first. Bonuses are computed on demand from the current quality and gems, so setters need no
 * recalculation.
 */
#include "data/items/GearData.h"

#include "data/Arithmetic.h"
#include "data/campaign/CampaignSkillCache.h"
#include "data/items/Item.h"
#include "engine/core/Text.h"
#include "yk/network/YkSocketBuffer.h"
#include "yk/util/Utils.h"

namespace {

// The slot count comes from the gear table, so a piece created before that table is loaded has no
// slots.
std::vector<Ref<Item>> emptyGemSlots() {
    return std::vector<Ref<Item>>(static_cast<size_t>(GearCache::getInstance()->getGemMax()));
}

} // namespace

GearData::GearData() : m_gems(emptyGemSlots()) {}

void GearData::decode(YkSocketBuffer* buffer) {
    const int id = buffer->readInt();
    std::vector<Ref<Item>> gems = emptyGemSlots();
    // The message does not state how many gem ids follow. Exactly one is read per slot, so the
    // sender has to use the same maximum, or every later field would be read from the wrong place.
    for (Ref<Item>& gem : gems) gem = ItemCache::getInstance()->getItem(buffer->readInt());
    const int gearId = buffer->readInt();
    const int quality = buffer->readInt();
    const int enhanceBonusChance = buffer->readInt();
    const int runeId = buffer->readInt();
    const bool isUsed = buffer->readFlag();
    if (buffer->isBad()) return;

    m_id = id;
    m_gems = std::move(gems);
    m_gear = GearCache::getInstance()->getGear(gearId);
    m_quality = quality;
    m_enhanceBonusChance = enhanceBonusChance;
    m_rune = CampaignSkillCache::getInstance()->getSkill(runeId);
    m_isUsed = isUsed;
}

CampaignSkill* GearData::getCampaignSkill() const {
    return m_rune;
}

// Interpolates linearly from the minimum at quality 1 to the maximum at the highest quality. With
// a range of 10 to 50 and 5 qualities, quality 3 gives 10 + 2 * 40 / 4 = 30. The differences are
// taken in 64 bits so that they cannot overflow an int.
int GearData::getEffectParamBase(EffectType type) const {
    if (!m_gear) return 0;
    const GearEffect* effect = Utils::findFirst(m_gear->getGearEffectArray(),
                                                [&](const GearEffect* each) { return each->getEffectType() == type; });
    if (!effect) return 0;
    const int64_t range = int64_t{effect->getParamMax()} - effect->getParamMin();
    const int64_t steps = int64_t{GearCache::getInstance()->getQualityMax()} - 1;
    return static_cast<int>(saturatedSum(effect->getParamMin(), scaled(int64_t{m_quality} - 1, range, steps)));
}

// A gem's param holds the number of its effect type, so it can be compared directly. Several gems
// of one type add up, and they count even if the piece has no definition.
int GearData::getEffectParamGem(EffectType type) const {
    int64_t sum = 0;
    for (const Item* gem : m_gems)
        if (gem && gem->getParam() == static_cast<int>(type)) sum = saturatedSum(sum, gem->getSubParam());
    return static_cast<int>(sum);
}

std::string GearData::getFrameImageName() const {
    // Frame images count from 0 and qualities from 1: quality 3 uses frame_quality_2.png.
    return formatText("frame_quality_%d.png", int64_t{m_quality} - 1);
}

std::string GearData::getFullName() const {
    if (!m_gear) return {};
    return m_quality < 2 ? m_gear->getName() : formatText("%s +%d", m_gear->getName(), m_quality);
}

std::string GearData::getEffectText(int index) const {
    const GearEffect* effect = m_gear ? Utils::elementOrZero(m_gear->getGearEffectArray(), index).get() : nullptr;
    if (!effect) return {};
    const EffectType type = effect->getEffectType();
    return formatText("%s:%s", Effect::type2Title(type), Effect::type2TitleRight(type, getEffectParamBase(type)));
}

std::string GearData::getFullEffectText() const {
    std::string text;
    for (int index = 0; m_gear && index < std::ssize(m_gear->getGearEffectArray()); ++index)
        text += getEffectText(index) + '\n';
    return text;
}

// Id, gems, rune and bonus chance carry over. The essence cost depends on the current tier, so
// read it before evolving.
void GearData::evolve() {
    if (m_gear) m_gear = GearCache::getInstance()->getGear(m_gear->getEvolveGearId());
    m_quality = 1;
}

int GearData::getEvolveGearEssenceCost() const {
    return m_gear ? GearCache::getInstance()->getEvolveEssenceCosts(m_gear->getTier()) : 0;
}
