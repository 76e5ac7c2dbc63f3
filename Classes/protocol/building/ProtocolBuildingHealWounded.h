/*
 * Sends the chosen troops and then takes the hospital's state from the reply, through
 * `readHospital`, on success and on two of the refusals alike.
 */
#pragma once

#include "data/troops/TroopParam.h"
#include "protocol/Blocks.h"

/// Heals wounded troops.
class ProtocolBuildingHealWounded final : public YkProtocolResponse {
public:
    explicit ProtocolBuildingHealWounded(std::vector<Ref<HospitalParam>> troops)
        : YkProtocolResponse(MessageId::BuildingHealWounded), m_troops(std::move(troops)) {}

    void encode() override {
        YkProtocol::encode();
        writeTroops(getRequestBuffer(), m_troops);
    }
    void onDecodeSuccess() override {
        YkSocketBuffer* reply = getResponseBuffer();
        ownPlayer()->refreshResources();
        // The notices lie ahead of the hospital block, so they must be read first.
        applyNotices(reply);
        readHospital(reply);
    }
    void onDecodeFailed() override {
        YkSocketBuffer* reply = getResponseBuffer();
        // This refusal carries the missing cost and no hospital block.
        if (failedWith(Reason::NotEnough)) readMissingCost(reply);
        if (failedWith(Reason::NotAllowed) || failedWith(Reason::WrongState)) readHospital(reply);
    }

private:
    static void readHospital(YkSocketBuffer* reply) {
        readPlayerDeadline(reply, &Player::setHealCoolTime);
        ownPlayer()->decodeTroopData(reply);
    }

    std::vector<Ref<HospitalParam>> m_troops;
};
