/*
 * Sends the title's id alone, and on success clears the holder in the title data passed in.
 */
#pragma once

#include "data/worldmap/Wonder.h"
#include "protocol/Blocks.h"

/// Has the king withdraw a title.
class ProtocolUnassignWonderTitle final : public YkProtocolResponse {
public:
    explicit ProtocolUnassignWonderTitle(WonderTitleData* title)
        : YkProtocolResponse(MessageId::UnassignWonderTitle), m_title(title) {}

    void encode() override {
        YkProtocol::encode();
        getRequestBuffer()->writeInt(idOf(m_title->getWonderTitle()));
    }
    // Null means that nobody holds the title; ProtocolAssignWonderTitle sets the same value to a
    // player.
    void onDecodeSuccess() override { m_title->setPlayer(nullptr); }

    WonderTitleData* getWonderTitleData() const { return m_title; }

private:
    Ref<WonderTitleData> m_title;
};
