#pragma once

#include "alliance/MailSheetPopupLayer.h"
#include "protocol/mail/MailBlocks.h"

class ButtonLabelTTF;

/// One opened mail, and what can be done with it.
class MailDetailPopupLayer final : public MailSheetPopupLayer {
public:
    static constexpr int kTag = 1300000;
    static constexpr int kTagShareAnyway = 1300100;

    static MailDetailPopupLayer* create(Mail* mail, MailBoxType box);
    MailDetailPopupLayer(Mail* mail, MailBoxType box);

    /// The mail's text, rewards or report, as high as it has to be. The measures are fractions of the parent, to which
    /// the node is not added.
    static Node* detailNodeFromMail(Mail* mail, float width, float height, float fontSize, Node* parent);

    void initAsSubLayer() override;
    void updateByData() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    bool onReceiveNetResponse(YkProtocol* reply) override;

private:
    void addAddresserLine();
    void addButtons();

    void replyTouchCallback();
    void forwardTouchCallback();
    void removeTouchCallback();
    void saveTouchCallback();
    void functionTouchCallback();
    void shareTouchCallback();

    std::string getShareText() const;
    void shareCombatResult();
    void showClaimedRewards();

    Ref<Mail> m_mail;
    MailBoxType m_box;
    ButtonLabelTTF* m_saveButton = nullptr;
    ButtonLabelTTF* m_shareButton = nullptr;
};
