/*
 * Sends a craft id and adds the forged piece from the reply to the player's gear. Success and the
 * two handled failures share a layout: the blocks of `readCosts`, then gear data, then a closing
 * status. On success the gear data is one new piece; on failure the player decodes it through
 * `decodeGearData`.
 */
#pragma once

#include "data/items/GearData.h"
#include "protocol/Blocks.h"

/// Forges a piece of gear from a material.
class ProtocolGearForge final : public YkProtocolResponse {
public:
    explicit ProtocolGearForge(int craftId) : YkProtocolResponse(MessageId::GearForge), m_craftId(craftId) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeInt(m_craftId);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        readCosts(reply);
        m_gear = readRecord<GearData>(reply);
        // Without a record nothing is added.
        if (m_gear) ownPlayer()->addGearData(m_gear);
        readStatus(reply);
    }
    void onDecodeFailed() override {
        YkSocketBuffer* reply = getResponseBuffer();
        // This code stands in front of the shared blocks, and for this reason alone. After
        // `Reason::Limit` the costs come first.
        if (failedWith(Reason::NotEnough)) reply->readInto(m_missingStatus);
        if (failedWith(Reason::NotEnough) || failedWith(Reason::Limit)) {
            readCosts(reply);
            ownPlayer()->decodeGearData(reply);
            readStatus(reply);
        }
    }

    int getGearCraftId() const { return m_craftId; }
    GearData* getGearData() const { return m_gear; }
    /// After `Reason::NotEnough`, the status code of what is missing.
    int getNotEnoughStatus() const { return m_missingStatus; }

private:
    static void readCosts(YkSocketBuffer* reply) {
        ownPlayer()->refreshResources();
        ownPlayer()->decodeGearCraftStatus(reply);
        readStatus(reply);
    }

    int m_craftId;
    Ref<GearData> m_gear;
    int m_missingStatus = 0;
};
