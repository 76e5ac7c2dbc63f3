#pragma once

#include "data/worldmap/WonderParam.h"
#include "protocol/Blocks.h"
#include "protocol/pushes/GamePush.h"

/// The king has granted the player a title or withdrawn it.
class ProtocolNotifyWonderTitleChange final : public GamePush {
public:
    explicit ProtocolNotifyWonderTitleChange(YkSocketBuffer* buffer)
        : GamePush(MessageId::NotifyWonderTitleChange, buffer) {}

    void onDecodeSuccess() override {
        YkSocketBuffer* push = getResponseBuffer();
        m_title = WonderParam::getInstance()->getTitle(push->readInt());
        push->readInto(m_isGranted);
        if (push->isBad()) return;
        ownPlayer()->refreshResources();
        ownPlayer()->setWonderTitle(m_isGranted ? m_title.get() : nullptr);
    }

    /// Null for an id that the wonder table does not know.
    WonderTitle* getWonderTitle() const { return m_title; }
    bool getIsGranted() const { return m_isGranted; }

private:
    Ref<WonderTitle> m_title;
    bool m_isGranted = false;
};
