#pragma once

#include "protocol/Blocks.h"
#include "protocol/casino/CasinoBlocks.h"

/// Ends the hand. The reply shows the dealer's cards and pays a win.
class ProtocolBlackjackStand final : public YkProtocolResponse {
public:
    ProtocolBlackjackStand() : YkProtocolResponse(MessageId::BlackjackStand) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeLongLong(currentGame()->getId());
    }
    void onDecodeSuccess() override { currentGame()->processResult(getResponseBuffer()); }
    void onDecodeFailed() override {
        YkSocketBuffer* reply = getResponseBuffer();
        if (failedWith(Reason::AlreadyDone)) {
            m_hasGame = readOptionalGame(reply);
            m_notices = applyOptionalNotices(reply);
        }
    }

    /// After `Reason::AlreadyDone`, whether the server sent the game as it has it.
    bool getHasGame() const { return m_hasGame; }
    void setHasGame(bool hasGame) { m_hasGame = hasGame; }
    NoticeGroup* getNoticeGroup() const { return m_notices; }

private:
    bool m_hasGame = false;
    Ref<NoticeGroup> m_notices;
};
