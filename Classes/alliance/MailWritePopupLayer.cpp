/*
 * Writes a new mail to one player, a mail to the whole alliance, or a forwarded mail with a new
 * subject. The mode and the quoted mail decide which parts are built: a forwarded mail is shown as
 * it is, while the other modes get a content editor. A recipient who wasn't given is picked by a
 * round trip: the plus button queries the contacts, the reply opens the contact popup, and the
 * choice returns through `onMessageLayerResult`. The popup closes when a send succeeds, so after a
 * failure the text is still there.
 */
#include "alliance/MailWritePopupLayer.h"

#include "alliance/ContactPopupLayer.h"
#include "alliance/SocialUi.h"
#include "data/GameData.h"
#include "protocol/contacts/ProtocolQueryContact.h"
#include "protocol/mail/ProtocolForwardMail.h"
#include "protocol/mail/ProtocolSendMail.h"
#include "shell/Screens.h"
#include "shell/Skins.h"

namespace {

constexpr ui::Skin kClearSkin{"bg_empty.png", {2, 2, 4, 4}};

} // namespace

// `recipient` may be null, in which case the writer has to pick one before sending.
MailWritePopupLayer* MailWritePopupLayer::create(Player* recipient) {
    return makeTemporary<MailWritePopupLayer>(Mode::New, recipient);
}

MailWritePopupLayer* MailWritePopupLayer::createAllianceWide() {
    return makeTemporary<MailWritePopupLayer>(Mode::AllianceWide, nullptr);
}

MailWritePopupLayer* MailWritePopupLayer::createForward(Mail* mail, MailBoxType box) {
    return makeTemporary<MailWritePopupLayer>(Mode::Forward, nullptr, mail, box);
}

MailWritePopupLayer::MailWritePopupLayer(Mode mode, Player* recipient, Mail* mail, MailBoxType box)
    : m_mode(mode), m_recipient(recipient), m_mail(mail), m_box(box) {
    setTag(kTag);
}

void MailWritePopupLayer::initAsSubLayer() {
    MailSheetPopupLayer::initAsSubLayer();
    addSheet("send_mail", 0.7f);
    addRecipientLine();
    addEditors();
    addFooter();
}

void MailWritePopupLayer::addRecipientLine() {
    const bool isAllianceWide = m_mode == Mode::AllianceWide;
    // A recipient given at the start can't be changed here. Forwarding starts without one, so it
    // gets the picker too.
    const bool canPick = !isAllianceWide && !m_recipient;
    const float plus = ui::widthOf(this, "tag_plus.png", kLineHeight);
    const float caption = 0.22f * getInnerWidth();

    // When a recipient can be picked, the box leaves room at its right for the contact caption and
    // the plus button.
    m_recipientLabel = addLineText(isAllianceWide ? tr("all_alliance_member") : Player::nicknameOf(m_recipient),
                                   addLine("recipient", kAddressY, canPick ? caption + plus : 0));
    if (!canPick) return;
    ui::label(this, tr("contact"), 0.034f, ui::fromRight(getRightEdge() - plus, kAddressY, caption, kLineHeight),
              {.color = ui::kMoss});
    ui::imageButton(this, "tag_plus.png", ui::fromRight(getRightEdge(), kAddressY, plus, kLineHeight),
                    [] { sendRequest<ProtocolQueryContact>(true, ContactQuery::ForRecipient); });
}

void MailWritePopupLayer::addEditors() {
    const GameData* limits = GameData::getInstance();
    m_subject = ui::field(this, addLine("subject", kSubjectY), limits->getMailTitleLengthMax(), kClearSkin, ui::kBrown);
    // `m_content` stays null for a quoted mail, and `sendTouchCallback` relies on that to send no
    // text of its own.
    if (m_mail) return addContentOf(m_mail);

    // The line being edited lies over the text, and so needs a background of its own.
    m_content = YkEditBoxMultiLine::create(getContentBounds(), 0.17361f, getPriority(), this, ui::kParchmentSkin.image,
                                           ui::kParchmentSkin.centre);
    m_content->setFontColor(ui::kBrown);
    m_content->setMaxLength(limits->getMailContentLengthMax());
}

void MailWritePopupLayer::addFooter() {
    // The button ends at the right edge and the tip takes what is left, less a tenth of a button
    // as the gap. With an inner width of 0.8 and a button of 0.2, the button is centred at 0.8 and
    // the tip runs from 0.1 to 0.68.
    const float button = ui::widthOf(this, "bg_button_7.png", kButtonHeight);
    ui::whiteButton(this, "bg_button_7.png", tr("send"), {getRightEdge() - button / 2, kButtonY}, kButtonHeight,
                    [this] { sendTouchCallback(); });
    ui::label(this, tr("send_mail_tip"), 0.03f,
              ui::fromRight(getRightEdge() - 1.1f * button, kButtonY, getInnerWidth() - 1.1f * button, kButtonHeight),
              {.color = ui::kGold, .align = HAlign::Left});
}

void MailWritePopupLayer::sendTouchCallback() {
    const GameData* limits = GameData::getInstance();
    const std::string& subject = m_subject->getText();
    const std::string content = m_content ? m_content->getString() : "";

    // A mail to the alliance has no recipient by design, so it is exempt from this check.
    // Likewise, forwarding is exempt from the next one, as the quoted mail is the content.
    if (m_mode != Mode::AllianceWide && !m_recipient) return toast("recipient_cannot_be_empty");
    if (m_mode != Mode::Forward && content.empty()) return toast("mail_content_cannot_be_empty");
    // The checks stop at the first that fails, so lengths are looked at once the characters of
    // both texts have passed. For a forwarded mail the content is the empty string.
    const bool isAcceptable =
        social::checkCharacters(subject) && social::checkCharacters(content)
        && social::checkLength(subject, limits->getMailTitleLengthMax(), "mail_title_length_too_long")
        && social::checkLength(content, limits->getMailContentLengthMax(), "mail_content_length_too_long");
    if (!isAcceptable) return;

    if (m_mode == Mode::Forward) {
        // The box goes along with the mail, as the request names both.
        sendRequest<ProtocolForwardMail>(m_box, m_mail, m_recipient, subject);
    } else {
        // In a mail to the alliance `m_recipient` is null here.
        sendRequest<ProtocolSendMail>(m_recipient, subject, content);
    }
}

bool MailWritePopupLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    if (button != kButtonOk) return false;
    if (tag == Command::RecipientChosen) {
        // The label is renewed together with the recipient, so the name on the sheet is the one
        // the mail goes to. Picking again replaces the earlier choice.
        m_recipient = userObject.as<Player>();
        m_recipientLabel->setString(Player::nicknameOf(m_recipient));
    }
    return true;
}

bool MailWritePopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    // Contact lists queried for another purpose don't match the mode and end up reported as not
    // handled.
    if (const auto* query = reply->as<ProtocolQueryContact>();
        query && query->getMode() == ContactQuery::ForRecipient) {
        if (query->succeeded())
            showNextPopupLayer(ContactPopupLayer::create(true, query->getContactArray()), PopupMode::StepAside);
        return true;
    }
    const bool isNewMail = reply->getID() == MessageId::SendMail;
    if (!isNewMail && reply->getID() != MessageId::ForwardMail) return false;
    // Success closes the popup in both modes, but the toast is for new mails. A failed reply is
    // still taken as handled and leaves the popup open.
    if (reply->succeeded()) {
        if (isNewMail) toast("send_success");
        onBack();
    }
    return true;
}
