#pragma once

#include "protocol/Blocks.h"

/// Asks how many clients are still ahead in the download queue.
class ProtocolQueryWaitingQueue final : public YkProtocolResponse {
public:
    ProtocolQueryWaitingQueue() : YkProtocolResponse(MessageId::QueryWaitingQueue) {}

    void onDecodeSuccess() override { getResponseBuffer()->readInto(m_waiting); }

    int getWaiting() const { return m_waiting; }

private:
    int m_waiting = -1;
};
