/*
 * Runs the popups that act on a single alliance member: the option menu, the choice of a title and
 * the view of an ally's reinforcements. An action passes a check of rank where there is one, then
 * a question if it is a grave one, and then becomes a request; the layer that sent an expulsion or
 * a title change also handles its reply. On success that layer closes itself and posts a command,
 * by which the alliance popup brings its member list up to date. The reinforcement query is the
 * exception, as its reply is handled by the alliance popup.
 */
#include "alliance/AllianceMemberPopups.h"

#include "alliance/SocialUi.h"
#include "data/GameData.h"
#include "protocol/alliance/ProtocolAllianceChangeTitle.h"
#include "protocol/alliance/ProtocolAllianceExpel.h"
#include "protocol/alliance/ProtocolReinforcementQueryAlliance.h"
#include "shell/Screens.h"
#include "shell/widgets/ProgressBar.h"
#include "shell/widgets/ToastSprite.h"

namespace {

bool isPlayerLeaderOf(const Alliance* alliance) {
    return Player::isSignedIn(alliance->getLeader());
}

} // namespace

// Options

AllianceMemberOptionLayer* AllianceMemberOptionLayer::create(Alliance* alliance, Player* member) {
    return makeTemporary<AllianceMemberOptionLayer>(alliance, member);
}

void AllianceMemberOptionLayer::initAsSubLayer() {
    PlayerOptionPopupLayer::initAsSubLayer();
    // The reinforce option only asks how much room the ally has.
    // AlliancePopupLayer::handleWarReply opens AllianceReinforcementPopupLayer with the answer.
    addOptions({{"reinforce", [this] { sendRequest<ProtocolReinforcementQueryAlliance>(getPlayer()); }},
                mailOption(PopupMode::HandOver),
                befriendOption(),
                {"set_title", [this] { setTitleTouchCallback(); }},
                {"expel", [this] { expelTouchCallback(); }},
                blockOption()},
               0.6f * getScreenRatioFactor());
}

void AllianceMemberOptionLayer::setTitleTouchCallback() {
    if (!isPlayerLeaderOf(m_alliance)) return toast("you_have_no_right");
    showNextPopupLayer(SetAllianceTitlePopupLayer::create(m_alliance, getPlayer()), PopupMode::HandOver);
}

// Nothing is sent here. The tag ties the question to onMessageLayerResult, which sends the request
// once the player confirms.
void AllianceMemberOptionLayer::expelTouchCallback() {
    if (!m_alliance->isPlayerChancelor()) return toast("you_have_no_right");
    askQuestion(tr("expel_alliance_member_prompt"), kTagExpelQuestion);
}

// Returns true just for the confirmed expulsion; a cancelled question or a foreign tag is left
// unhandled.
bool AllianceMemberOptionLayer::onMessageLayerResult(int button, int tag, const YkUserObject& /*userObject*/) {
    if (button != kButtonOk || tag != kTagExpelQuestion) return false;
    sendRequest<ProtocolAllianceExpel>(getPlayer());
    return true;
}

bool AllianceMemberOptionLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (!reply->as<ProtocolAllianceExpel>()) return closeIfContactAdded(reply);
    if (reply->succeeded()) {
        onBack();
        toast("expel_success");
        // The member travels with the command because the alliance popup uses it to find the row
        // to remove.
        postCommand(Command::MemberExpelled, getPlayer());
    }
    social::toastRefusal(reply);
    return true;
}

// Titles

SetAllianceTitlePopupLayer* SetAllianceTitlePopupLayer::create(Alliance* alliance, Player* member) {
    return makeTemporary<SetAllianceTitlePopupLayer>(alliance, member);
}

SetAllianceTitlePopupLayer::SetAllianceTitlePopupLayer(Alliance* alliance, Player* member)
    : m_alliance(alliance), m_member(member) {
    setAnimationType(PopupAnimation::Pop);
}

void SetAllianceTitlePopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    ui::plainPanel(this, 0.4f, 0.5f);
    const auto add = [this](const char* key, float y, MenuCallback onTap) {
        ui::whiteButton(this, "bg_button_3.png", tr(key), {0.5f, y}, 0.096f, std::move(onTap));
    };
    // Handing over the leadership goes through a rank check and a question, while the other two
    // titles are requested at the first tap and left to the server to judge.
    add("leader", 0.62f, [this] { leaderTouchCallback(); });
    add("chancellor", 0.5f, [this] { appoint(AllianceTitle::Chancellor); });
    add("member", 0.38f, [this] { appoint(AllianceTitle::Member); });
}

void SetAllianceTitlePopupLayer::leaderTouchCallback() {
    if (!isPlayerLeaderOf(m_alliance)) return toast("you_have_no_right");
    askQuestion(tr("set_alliance_leader_prompt"), kTagHandOverQuestion);
}

// The one place that sends a title, whether from a button or from the confirmed question, so all
// three titles share the reply handling below.
void SetAllianceTitlePopupLayer::appoint(AllianceTitle title) {
    sendRequest<ProtocolAllianceChangeTitle>(m_alliance, m_member, title);
}

bool SetAllianceTitlePopupLayer::onMessageLayerResult(int button, int tag, const YkUserObject& /*userObject*/) {
    if (button != kButtonOk || tag != kTagHandOverQuestion) return false;
    appoint(AllianceTitle::Leader);
    return true;
}

bool SetAllianceTitlePopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (!reply->as<ProtocolAllianceChangeTitle>()) return false;
    if (reply->succeeded()) {
        onBack();
        toast("appoint_success");
        // Unlike the expulsion, this names no member: a hand-over changes the former leader's mark
        // too, so the popup redraws all its rows.
        postCommand(Command::MemberTitleChanged);
    } else if (reply->failedWith(Reason::Limit)) {
        // The configured maximum includes the leader, and the message speaks of the chancellors
        // beside him: a maximum of 5 is shown as 4.
        const int besidesLeader = GameData::getInstance()->getAllianceChancellorMax() - 1;
        ToastSprite::show(tr("too_much_alliance_chancellor", besidesLeader));
    } else {
        social::toastRefusal(reply);
    }
    return true;
}

// Reinforcements

AllianceReinforcementPopupLayer* AllianceReinforcementPopupLayer::create(int amount, int capacity, Player* ally) {
    return makeTemporary<AllianceReinforcementPopupLayer>(amount, capacity, ally);
}

void AllianceReinforcementPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = ui::dialogPanel(this, 0.5f, 0.35f);
    ui::label(this, tr("ally_garrison", m_ally->getNickName()), 0.04f, {0.5f, 0.607f, 0.9f * width, 0.09f});
    ProgressBar* bar = ProgressBar::create({0.5f, 0.504f, 0.8f * width, 0.06f}, this);
    bar->setProgress(m_amount, m_capacity);
    // Without a positive capacity there is no ratio to show, so this overrides the progress just
    // set with an empty bar.
    if (m_capacity <= 0) bar->setPercentage(0);
    ui::buttonPair(this, width, 0.398f, {"reinforce", [this] { reinforceTouchCallback(); }},
                   {"back", [this] { backCallback(); }});
}

void AllianceReinforcementPopupLayer::reinforceTouchCallback() {
    showNextPopupLayer(screens::createAttackPrepare(AttackPurpose::ReinforceAlly, m_ally), PopupMode::HandOver);
}
