#pragma once
/// The blocks that the worker messages share.

#include "protocol/Blocks.h"

#include <array>

/// The four jobs, in the order in which messages carry them.
constexpr std::array kWorkerSetters{&Player::setFarmer, &Player::setMerchant, &Player::setMiner, &Player::setOfficer};

/// For each job, the stock that it produces and then its workers.
inline void readStocksAndWorkers(YkSocketBuffer* reply) {
    for (const auto setWorkers : kWorkerSetters) {
        readStatus(reply);
        readPlayerField(reply, setWorkers);
    }
}
