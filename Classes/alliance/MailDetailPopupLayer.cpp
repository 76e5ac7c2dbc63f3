/*
 * Shows one opened mail and turns taps on its buttons into requests. The content node is chosen by
 * the mail's record type, and the writing popup reaches the same choice through the shared sheet
 * when it quotes a mail. Replies come back through `onReceiveNetResponse`, which closes the popup,
 * toasts the outcome or updates the mail. Sharing takes a longer way: a question may come first,
 * then the mail's id is left with the claim protocol, and the claim's reply marks the mail as
 * shared and swaps the buttons.
 */
#include "alliance/MailDetailPopupLayer.h"

#include "alliance/AlliancePopupLayer.h"
#include "alliance/MailContents.h"
#include "alliance/MailWritePopupLayer.h"
#include "data/GameData.h"
#include "data/settings/PlatformParam.h"
#include "protocol/alliance/ProtocolAllianceJoin.h"
#include "protocol/binding/ProtocolClaimShareReward.h"
#include "protocol/contacts/ProtocolAddContact.h"
#include "protocol/mail/ProtocolClaimMailReward.h"
#include "protocol/mail/ProtocolRemoveMail.h"
#include "protocol/mail/ProtocolSaveMail.h"
#include "shell/Forms.h"
#include "shell/GameShell.h"
#include "shell/Requests.h"
#include "shell/popups/RewardPopupLayer.h"
#include "shell/widgets/ToastSprite.h"

MailDetailPopupLayer* MailDetailPopupLayer::create(Mail* mail, MailBoxType box) {
    return makeTemporary<MailDetailPopupLayer>(mail, box);
}

MailDetailPopupLayer::MailDetailPopupLayer(Mail* mail, MailBoxType box) : m_mail(mail), m_box(box) {
    setTag(kTag);
    addUsedImageName("bg_button_fb_share.png");
}

// The report and reward sprites measure text against their own starting height, so the font size
// is divided by `height`: on the sheet 0.03726 / 0.357696 gives about 0.104. The plain label is
// measured against the parent and takes `fontSize` as it is.
Node* MailDetailPopupLayer::detailNodeFromMail(Mail* mail, float width, float height, float fontSize, Node* parent) {
    const Rect bounds{0.5f, 0.5f, width, height};
    if (const auto* reward = dynamic_cast<MailReward*>(mail))
        return MailRewardSprite::create(*reward, bounds, fontSize / height, parent);
    // A combat or recon mail that has no result falls through to the plain text below.
    // `CombatSides` requires a result, so this test must stay ahead of the sprite.
    if (const auto* combat = dynamic_cast<MailCombatResult*>(mail); combat && combat->getCombatResult())
        return MailCombatResultSprite::create(*combat, bounds, fontSize / height, parent);
    if (const auto* recon = dynamic_cast<MailReconResult*>(mail); recon && recon->getReconResult())
        return MailReconResultSprite::create(*recon->getReconResult(), bounds, fontSize / height, parent);

    // The height of 0 leaves the label as high as its text needs, since the caller puts it in a
    // scroll view.
    YkLabelTTF* text = YkLabelTTF::create(mail->getContent(), fontSize, {0.5f, 0.5f, width, 0}, parent, false,
                                          HAlign::Left, VAlign::Top);
    text->setColor(ui::kBrown);
    return text;
}

// Layout

void MailDetailPopupLayer::initAsSubLayer() {
    MailSheetPopupLayer::initAsSubLayer();
    // The sheet comes first because it sets the inner width and the caption width, which are 0
    // until then and from which the lines, content and buttons are placed.
    addSheet("mail_detail", 0.8f);
    addAddresserLine();
    addLineText(m_mail->getTitle(), addLine("subject", kSubjectY));
    addContentOf(m_mail);
    addButtons();
    // Comes after `addButtons`, because it dereferences the save and share buttons.
    updateByData();
}

// The address box gives up 1.1 button widths at its right: one for the function button, a tenth
// for the gap. Without a function name the width is 0, so the box runs to the edge and no button
// is made.
void MailDetailPopupLayer::addAddresserLine() {
    constexpr float kHeight = 0.076f;
    const std::string function = m_mail->getFunctionName();
    const float button = function.empty() ? 0 : ui::widthOf(this, "bg_button_7.png", kHeight);
    addLineText(m_mail->getAddressNickname(), addLine("addresser", kAddressY, 1.1f * button));
    if (function.empty()) return;
    ui::button(this, "bg_button_7.png", function, ui::fromRight(getRightEdge(), kAddressY, button, kHeight),
               [this] { functionTouchCallback(); });
}

void MailDetailPopupLayer::addButtons() {
    const auto add = [this](int place, const char* key, void (MailDetailPopupLayer::*onTap)(),
                            const char* image = "bg_button_7.png") {
        // Places 0 to 3 lie at -0.42, -0.14, 0.14 and 0.42 inner widths from the middle, so the
        // row stays centred. A fifth place would need a new offset and spacing.
        const float x = 0.5f + (static_cast<float>(place) - 1.5f) * 0.28f * getInnerWidth();
        return ui::whiteButton(this, image, tr(key), {x, kButtonY}, kButtonHeight, [this, onTap] { (this->*onTap)(); });
    };
    add(0, "reply", &MailDetailPopupLayer::replyTouchCallback);
    add(1, "forward", &MailDetailPopupLayer::forwardTouchCallback);
    add(2, "remove", &MailDetailPopupLayer::removeTouchCallback);
    // Save and share both take place 3. `updateByData` shows one and hides the other, so they
    // don't overlap.
    m_saveButton = add(3, "saved", &MailDetailPopupLayer::saveTouchCallback);
    m_shareButton = add(3, "share", &MailDetailPopupLayer::shareTouchCallback, "bg_button_fb_share.png");
}

void MailDetailPopupLayer::updateByData() {
    MailSheetPopupLayer::updateByData();
    // Sharing is offered for a victory that has no addresser and hasn't been shared yet. In every
    // other case the save button takes the place.
    const bool canShare = m_mail->isVictory() && !m_mail->getAddresser() && !m_mail->getIsShared();
    m_shareButton->setVisible(canShare);
    m_saveButton->setVisible(!canShare);
}

// Actions

void MailDetailPopupLayer::replyTouchCallback() {
    // A mail without an addresser has nobody to answer, so the tap does nothing.
    if (Player* sender = m_mail->getAddresser())
        showNextPopupLayer(MailWritePopupLayer::create(sender), PopupMode::StepAside);
}

void MailDetailPopupLayer::forwardTouchCallback() {
    showNextPopupLayer(MailWritePopupLayer::createForward(m_mail, m_box), PopupMode::StepAside);
}

void MailDetailPopupLayer::removeTouchCallback() {
    // The cast gives null for mails that carry no reward, and those go straight to the request. A
    // reward mail must be claimed first, or its rewards would go with it.
    const auto* reward = dynamic_cast<const MailReward*>(m_mail.get());
    if (reward && !reward->getIsRewardClaimed()) return toast("claim_mail_reward_first");
    sendRequest<ProtocolRemoveMail>(m_mail, m_box);
}

void MailDetailPopupLayer::saveTouchCallback() {
    // A mail opened from the saved box is already there, so no request is sent.
    if (m_box != MailBoxType::Saved) sendRequest<ProtocolSaveMail>(m_mail, m_box);
}

void MailDetailPopupLayer::functionTouchCallback() {
    // The action is recognised by its displayed text, so the name must match the translation of
    // one of these keys exactly. A name that matches none does nothing.
    const std::string function = m_mail->getFunctionName();
    if (function == tr("block_contact") && m_mail->getAddresser()) {
        sendRequest<ProtocolAddContact>(m_mail->getAddresser(), false);
    } else if (function == tr("claim")) {
        sendRequest<ProtocolClaimMailReward>(m_mail);
    } else if (function == tr("application")) {
        // An application mail carries a number in its raw title: "812" sends 812, and a title that
        // can't be parsed sends -1.
        sendRequest<ProtocolAllianceJoin>(parseNumber<int64_t>(m_mail->getRawTitle()).value_or(-1));
    }
}

// Sharing

void MailDetailPopupLayer::shareTouchCallback() {
    // Below the maximum the share starts at once. With a maximum of 3, a player who has claimed 2
    // shares directly, while one who has claimed 3 is asked first and may still go ahead.
    if (ownPlayer()->getShareRewardClaimed() < GameData::getInstance()->getShareRewardClaimMax()) {
        shareCombatResult();
    } else {
        askQuestion(getShareText(), kTagShareAnyway);
    }
}

bool MailDetailPopupLayer::onMessageLayerResult(int button, int tag, const YkUserObject& /*userObject*/) {
    // Just the confirmed share question is taken here; any other result is reported as not
    // handled.
    if (button != kButtonOk || tag != kTagShareAnyway) return false;
    shareCombatResult();
    return true;
}

// Empty for a mail without a combat result. `CombatSides` sorts the armies from the reader's point
// of view, so the opponent's name fills the first place in the text and the reader's own the
// second.
std::string MailDetailPopupLayer::getShareText() const {
    const auto* report = dynamic_cast<const MailCombatResult*>(m_mail.get());
    if (!report || !report->getCombatResult()) return {};
    const CombatSides sides(*report);
    return tr("combat_result_share_body", Player::nicknameOf(sides.other->getPlayer()),
              Player::nicknameOf(sides.own->getPlayer()));
}

void MailDetailPopupLayer::shareCombatResult() {
    const PlatformParam* platform = PlatformParamCache::getInstance()->getCurrentPlatformParam();
    // The id is stored before sharing starts, because the share call itself isn't told which mail
    // it is for.
    ProtocolClaimShareReward::setShareMailId(m_mail->getId());
    // Without platform settings the text is still shared, with an empty image and link.
    GameShell::shareGameWithFacebook(getShareText(), platform ? platform->getShareImageUrl() : "",
                                     platform ? platform->getShareUrl() : "");
}

// Replies

bool MailDetailPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    switch (reply->getID()) {
    case MessageId::AddContact:
    case MessageId::RemoveMail:
        // A removal is not reported as handled, because `MailListPopupLayer` reads the same reply
        // to drop the row and renew its unread counts.
        if (reply->succeeded()) onBack();
        return false;
    case MessageId::SaveMail:
        if (reply->succeeded()) toast("save_success");
        if (reply->failedWith(Reason::Limit))
            ToastSprite::show(tr("too_much_saved_mails", GameData::getInstance()->getMailSavedMax()));
        return true;
    case MessageId::ClaimMailReward:
        if (reply->succeeded()) showClaimedRewards();
        toastFailure(reply, {{Reason::AlreadyDone, "already_claim"}});
        return true;
    case MessageId::ClaimShareReward:
        if (reply->succeeded()) m_mail->setIsShared(true);
        // Once the mail is marked as shared, this replaces the share button with the save button.
        // After a failure the buttons stay as they were.
        updateByData();
        return false;
    default: return handleJoinReply(this, reply);
    }
}

void MailDetailPopupLayer::showClaimedRewards() {
    auto* reward = dynamic_cast<MailReward*>(m_mail.get());
    if (!reward) return;
    showNextPopupLayer(RewardPopupLayer::create(reward->getRewardArray()), PopupMode::OnTop);
    refreshScene();
    // `removeTouchCallback` checks this flag, so from here on the mail can be removed.
    reward->setIsRewardClaimed(true);
}
