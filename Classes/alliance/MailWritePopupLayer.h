#pragma once

#include "alliance/MailSheetPopupLayer.h"
#include "protocol/mail/MailBlocks.h"

class YkEditBox;
class YkEditBoxMultiLine;

/// Writes a mail to a player or to the whole alliance, or passes one on.
class MailWritePopupLayer final : public MailSheetPopupLayer {
public:
    static constexpr int kTag = 1200000;

    enum class Mode { New = 0, AllianceWide = 1, Forward = 2 };

    /// Without a recipient, the player picks one from the friends.
    static MailWritePopupLayer* create(Player* recipient);
    static MailWritePopupLayer* createAllianceWide();
    static MailWritePopupLayer* createForward(Mail* mail, MailBoxType box);
    MailWritePopupLayer(Mode mode, Player* recipient, Mail* mail = nullptr, MailBoxType box = {});

    void initAsSubLayer() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    bool onReceiveNetResponse(YkProtocol* reply) override;

private:
    void addRecipientLine();
    void addEditors();
    void addFooter();
    void sendTouchCallback();

    Mode m_mode;
    Ref<Player> m_recipient;
    /// The mail to forward, and where it lies.
    Ref<Mail> m_mail;
    MailBoxType m_box;

    YkLabelTTF* m_recipientLabel = nullptr;
    YkEditBox* m_subject = nullptr;
    /// Null when forwarding.
    YkEditBoxMultiLine* m_content = nullptr;
};
