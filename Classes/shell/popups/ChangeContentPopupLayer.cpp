/*
 * Lets the player edit one text and sends it as a nickname, alliance name, alliance description or
 * recruiting requirement, depending on the purpose in m_change. The layout makes either a one-line
 * or a multi-line box, which typedText and randomTouchCallback hide from the rest. On "ok" the
 * text goes through sendNickname or sendAllianceChange, each with its own checks. The popup stays
 * open until a reply reports success; a failure is explained and leaves the typed text in place
 * for another try.
 */
#include "shell/popups/ChangeContentPopupLayer.h"

#include "data/GameData.h"
#include "data/text/BanWordCache.h"
#include "data/text/RandomNameCache.h"
#include "engine/core/Log.h"
#include "protocol/account/ProtocolPlayerChangeNickname.h"
#include "protocol/alliance/ProtocolAllianceChangeDescription.h"
#include "protocol/alliance/ProtocolAllianceChangeName.h"
#include "protocol/alliance/ProtocolAllianceChangeRecruitType.h"
#include "shell/Forms.h"
#include "shell/Requests.h"
#include "shell/ValdruneMainLayer.h"
#include "shell/widgets/CostSprite.h"
#include "shell/widgets/ToastSprite.h"
#include "yk/util/Utils.h"

namespace {

constexpr float kFontSize = 0.04375f;
constexpr float kButtonHeight = 0.0931f;
constexpr float kLineHeight = 0.0854f;

/// These two tell the player why.
bool refusesSpecialChars(const std::string& text) {
    // Returns true when the text is refused, so callers can chain these checks with || and stop at
    // the first message.
    if (!Utils::hasSpecialChar(text)) return false;
    toast("input_contain_special_char");
    return true;
}

bool refusesBanWords(const std::string& text) {
    if (!BanWordCache::getInstance()->containBanWord(text)) return false;
    toast("input_contain_ban_word");
    return true;
}

/// The alliance's settings change the way of recruiting with the same message.
bool isAllianceChange(YkProtocol* reply) {
    // A recruiting reply counts only if it concerns the requirement; otherwise it belongs to the
    // settings screen and must not close this popup.
    if (const auto* recruiting = reply->as<ProtocolAllianceChangeRecruitType>())
        return recruiting->getIsChangeRequirement();
    return reply->getID() == MessageId::AllianceChangeName || reply->getID() == MessageId::AllianceChangeDescription;
}

} // namespace

ChangeContentPopupLayer* ChangeContentPopupLayer::create(Change change) {
    return makeTemporary<ChangeContentPopupLayer>(std::move(change));
}

ChangeContentPopupLayer::ChangeContentPopupLayer(Change change) : m_change(std::move(change)) {
    setTag(kTag);
    setAnimationType(PopupAnimation::Pop);
}

// Governs the random button and the way of sending. Replies are told apart by their message ID
// instead.
bool ChangeContentPopupLayer::isNickname() const {
    return m_change.purpose == Purpose::OwnNickname || m_change.purpose == Purpose::PrisonerNickname;
}

// Layout

void ChangeContentPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float height = m_change.isMultiLine ? 0.525f : 0.35f;
    const float width = ui::dialogPanel(this, 0.55f, height);
    // The top line hangs from the panel's upper edge, so it follows the height: y is 0.60675 for a
    // panel of 0.35 and 0.69425 for one of 0.525.
    addTopLine(0.5f - 0.45f * width, 0.9f * width, 0.5f + height / 2 - 0.0245f - kFontSize);
    addField({0.5f, 0.50438f, 0.9f * width, m_change.isMultiLine ? 0.2604f : kLineHeight});
    ui::buttonPair(this, width, 0.5f - height / 2 + 0.07263f, {"ok", [this] { okTouchCallback(); }},
                   {"cancel", [this] { cancelTouchCallback(); }});
}

void ChangeContentPopupLayer::addTopLine(float left, float width, float y) {
    if (isNickname()) {
        const float button = ui::widthOf(this, "bg_button_7.png", kButtonHeight);
        // The width is reduced before the button is placed, so that left + width is the button's
        // left edge and the button ends flush with the line.
        width -= button;
        ui::whiteButton(this, "bg_button_7.png", tr("random"), {left + width + button / 2, y}, kButtonHeight,
                        [this] { randomTouchCallback(); });
    }

    const bool hasCost = m_change.costStatus != kNoCost;
    // There are three cases: kNoCost shows the note, a cost of 0 shows "free", and any other cost
    // shows "cost" followed by the price added below.
    const std::string text = !hasCost ? m_change.note : tr(m_change.costAmount == 0 ? "free" : "cost");
    ui::label(this, text, kFontSize, ui::fromLeft(left, y, width, kButtonHeight), {.align = HAlign::Left});
    if (!hasCost || m_change.costAmount == 0) return;

    // The price starts 0.01 after the measured caption, whose length varies with the language, and
    // gets the rest of the line.
    const float caption = Utils::getTextWidth(text, kFontSize, kButtonHeight, this) + 0.01f;
    const Rect price = ui::fromLeft(left + caption, y, width - caption, 0.075f);
    CostSprite::create(m_change.costStatus, m_change.costAmount, HAlign::Left, PlusMode::Never, price, getPriority(),
                       this)
        ->setTextColor(colors::kWhite);
}

void ChangeContentPopupLayer::addField(const Rect& bounds) {
    ui::panel(this, ui::kInputSkin, bounds);
    const Rect inside{bounds.x, bounds.y, 0.9f * bounds.width, 0.85f * bounds.height};
    if (!m_change.isMultiLine) {
        // The field is the box's background.
        constexpr ui::Skin kClearSkin{"bg_empty.png", {2, 2, 4, 4}};
        m_line = ui::field(this, inside, m_change.maxLength, kClearSkin);
        m_line->setInputMode(m_change.inputMode);
        m_line->setText(m_change.currentText);
        return;
    }
    // The line height is passed as a share of the box: 0.0854 / 0.2604 is about 0.33, or roughly
    // three lines in view.
    m_page = YkEditBoxMultiLine::create(inside, kLineHeight / bounds.height, getPriority(), this, ui::kInputSkin.image,
                                        ui::kInputSkin.centre);
    m_page->setFontColor(colors::kWhite);
    m_page->setMaxLength(m_change.maxLength);
    m_page->setInputMode(m_change.inputMode);
    m_page->setString(m_change.currentText);
}

std::string ChangeContentPopupLayer::typedText() const {
    // m_page is set only for a multi-line change, so it also tells which box exists. addField must
    // have run before this is called.
    return m_page ? m_page->getString() : m_line->getText();
}

void ChangeContentPopupLayer::randomTouchCallback() {
    const std::string name = RandomNameCache::getInstance()->getRandomName();
    m_page ? m_page->setString(name) : m_line->setText(name);
}

// Sending

void ChangeContentPopupLayer::okTouchCallback() {
    const std::string text = typedText();
    if (isNickname()) {
        sendNickname(text); // also when unchanged, since the box may have started with a proposal
    } else if (text != m_change.currentText) {
        sendAllianceChange(text);
    }
}

void ChangeContentPopupLayer::sendNickname(const std::string& text) {
    // An empty name is refused without a message, while the other two checks explain themselves.
    if (text.empty() || refusesSpecialChars(text) || refusesBanWords(text)) return;
    // A re-login replaces the signed-in player's record, perhaps while this popup is open.
    Player* target =
        m_change.purpose == Purpose::OwnNickname ? Player::getInstance() : dynamic_cast<Player*>(m_change.target.get());
    if (verify(target != nullptr, "nobody to rename")) sendRequest<ProtocolPlayerChangeNickname>(target, text);
}

void ChangeContentPopupLayer::sendAllianceChange(const std::string& text) {
    auto* alliance = dynamic_cast<Alliance*>(m_change.target.get());
    if (!verify(alliance != nullptr, "no alliance to change") || refusesSpecialChars(text)) return;
    // Descriptions are handled before the test for empty text, so a description can be cleared.
    // Banned words are passed through pacifyText here, whereas a name that contains one is
    // refused.
    if (m_change.purpose == Purpose::AllianceDescription)
        return sendRequest<ProtocolAllianceChangeDescription>(alliance, BanWordCache::getInstance()->pacifyText(text));
    if (text.empty()) return;

    if (m_change.purpose == Purpose::RecruitRequirement) {
        // Text that cannot be read as a number becomes a requirement of 1.
        const int64_t requirement = parseNumber<int64_t>(text).value_or(1);
        sendRequest<ProtocolAllianceChangeRecruitType>(alliance, RecruitType::Open, requirement, true);
    } else if (Utils::textlen(text) > GameData::getInstance()->getAllianceNameLengthMax()) {
        ToastSprite::show(tr("alliance_name_too_long", m_change.maxLength));
    } else if (!refusesBanWords(text)) {
        sendRequest<ProtocolAllianceChangeName>(alliance, text);
    }
}

// The server's answers

bool ChangeContentPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    const bool isRenaming = reply->getID() == MessageId::PlayerChangeNickname;
    if (!isRenaming && !isAllianceChange(reply)) return false;

    if (reply->succeeded()) {
        // The success steps are shared by all purposes; only failures differ between nicknames and
        // alliance changes.
        toast("change_success");
        onBack();
        refreshScene();
    } else if (isRenaming) {
        showNicknameFailure(reply);
    } else {
        showAllianceFailure(reply);
    }
    return !isRenaming; // other screens show the nickname too
}

void ChangeContentPopupLayer::showNicknameFailure(YkProtocol* reply) {
    const GameData* limits = GameData::getInstance();
    // Reasons with a fixed text are listed here. Limit is handled separately because its message
    // takes the two length bounds, and NotEnough because it opens a prompt.
    toastFailure(reply, {{Reason::NoRight, "cannot_be_done_due_to_target_status"}, {Reason::Full, "name_exist"}});
    if (reply->failedWith(Reason::NotEnough)) offerMissingCost();
    if (reply->failedWith(Reason::Limit))
        ToastSprite::show(
            tr("wrong_player_nickname_length", limits->getNicknameLengthMin(), limits->getNicknameLengthMax()));
}

void ChangeContentPopupLayer::showAllianceFailure(YkProtocol* reply) {
    // These two reasons can meet any alliance change. The branches below add those of a name or a
    // description; a recruiting requirement has none of its own.
    toastFailure(reply, {{Reason::NotFound, "no_longer_in_alliance"}, {Reason::NoRight, "you_have_no_right"}});
    if (reply->getID() == MessageId::AllianceChangeName) {
        toastFailure(reply, {{Reason::Full, "name_exist"}});
        if (reply->failedWith(Reason::NotEnough)) offerMissingCost();
    } else if (reply->getID() == MessageId::AllianceChangeDescription && reply->failedWith(Reason::Limit)) {
        ToastSprite::show(tr("alliance_description_too_long", m_change.maxLength));
    }
}

void ChangeContentPopupLayer::offerMissingCost() {
    // The prompt depends on which resource the change costs, so costStatus must be the one that
    // the price was shown in.
    ValdruneMainLayer::showNotEnoughPrompt(m_change.costStatus);
    refreshScene();
}
