/*
 * Sends a piece and a material, and works out the result locally from a single flag in the reply.
 * Success raises the quality by one and clears the bonus chance. Failure adds to that chance by an
 * amount looked up from the tiers of both pieces. The material then leaves the player's gear in
 * either case.
 */
#pragma once

#include "data/Arithmetic.h"
#include "data/items/Gear.h"
#include "data/items/GearData.h"
#include "protocol/Blocks.h"

/// Tries to raise a piece's quality. The piece given as material is used up either way.
class ProtocolGearEnhance final : public YkProtocolResponse {
public:
    ProtocolGearEnhance(int gearDataId, int materialId)
        : YkProtocolResponse(MessageId::GearEnhance), m_gearDataId(gearDataId), m_materialId(materialId) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeInt(m_gearDataId);
        request->writeInt(m_materialId);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        reply->readInto(m_isEnhanced);
        if (reply->isBad()) return;
        // If the piece is no longer held, just the material is removed.
        if (GearData* gear = ownPlayer()->getGearDataById(m_gearDataId)) {
            if (m_isEnhanced) {
                raiseQuality(*gear);
            } else {
                raiseChance(*gear);
            }
        }
        // Has to come last, since `raiseChance` still looks the material up to find its tier.
        ownPlayer()->removeGearData(m_materialId);
    }

    int getGearDataId() const { return m_gearDataId; }
    int getGearDataMaterialId() const { return m_materialId; }
    bool getIsEnhanceSuccess() const { return m_isEnhanced; }
    /// What a failed attempt added to the next one's chance.
    int getExtraEnhanceBonusChance() const { return m_extraChance; }

private:
    // A missing piece, or one without its `Gear`, counts as tier 0.
    static int tierOf(const GearData* gear) { return gear && gear->getGear() ? gear->getGear()->getTier() : 0; }

    static void raiseQuality(GearData& gear) {
        ownPlayer()->refreshResources();
        // The sum is made in 64 bits, so adding one to the highest int can't overflow before
        // `saturatedInt` brings it back into range.
        gear.setQuality(saturatedInt(int64_t{gear.getQuality()} + 1));
        gear.setEnhanceBonusChance(0);
    }
    void raiseChance(GearData& gear) {
        const int materialTier = tierOf(ownPlayer()->getGearDataById(m_materialId));
        m_extraChance = GearCache::getInstance()->getEnhanceFailedBonusChanceByTier(materialTier, tierOf(&gear));
        // Failed attempts add up: a chance of 5 with an extra 3 becomes 8, until a success sets it
        // to 0.
        gear.setEnhanceBonusChance(saturatedInt(int64_t{gear.getEnhanceBonusChance()} + m_extraChance));
    }

    int m_gearDataId;
    int m_materialId;
    bool m_isEnhanced = false;
    int m_extraChance = 0;
};
