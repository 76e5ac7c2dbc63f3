/*
 * Fills the popup's lists of members, wars, applications and gifts. In the card tables initCard
 * attaches buttons to a card, fillCard writes one row's data into it, and touchChildCallback
 * reacts to a tap on the row. Taps and buttons send requests or open a popup, while the replies
 * arrive at AlliancePopupLayer, which removes or redraws rows. AllianceGiftPage wraps its table in
 * a node of its own to add the gift box's level and experience above it.
 */
#include "alliance/AlliancePages.h"

#include "alliance/AllianceHeader.h"
#include "alliance/AllianceMemberPopups.h"
#include "alliance/SocialUi.h"
#include "data/GameData.h"
#include "protocol/alliance/ProtocolAllianceAcceptMember.h"
#include "protocol/alliance/ProtocolAllianceClaimGift.h"
#include "protocol/alliance/ProtocolReinforcementQueryAlliance.h"
#include "protocol/army/ProtocolArmyQueryRallyStatus.h"
#include "protocol/wonder/ProtocolBuildingQueryWonder.h"
#include "shell/widgets/ProgressBar.h"

namespace {

// A tag given to addButton is the one that showButton later needs to find the same button.
enum ButtonTag { Quit = 1, Accept, Decline, Claim };

std::string powerLine(const Player& player) {
    return ui::captioned("power", Utils::Num2String(player.getPower()));
}

// An elapsed time of -1 means that the member is online now, so it must not reach the formatter.
// Other values are put in front of the same word.
std::string lastOnlineText(const Player& member) {
    const int64_t elapsed = member.getLastLoginTimeElapsed();
    return elapsed == -1 ? tr("online") : GameData::timeElapsed2Str(elapsed) + " " + tr("online");
}

// A claimed gift reads as claimed even after its time has run out, because that test comes first.
std::string stateText(const AllianceGift& gift) {
    if (gift.getIsClaimed()) return tr("claimed");
    return gift.getTimeRemain() > 0 ? GameData::timeRemain2Str(gift.getTimeRemain()) : tr("expired");
}

} // namespace

// Members

AllianceMemberPage::AllianceMemberPage(Alliance* alliance) : CardTableView(kCardRow), m_alliance(alliance) {}

void AllianceMemberPage::initCard(PersonCard* card) {
    // Each card gets the button, and fillCard reveals it on the player's own row alone. The
    // question's answer comes to AlliancePopupLayer::onMessageLayerResult, which sends the
    // request.
    card->addButton("quit", Quit, [] { askQuestion(tr("quit_alliance_prompt"), kTagQuitQuestion); });
}

void AllianceMemberPage::fillCard(PersonCard* card, Player* member) {
    const bool isSelf = Player::isSignedIn(member);
    card->setPortrait(*member);
    card->setPerson(member->getFullNickname(), member);
    card->setMark(titleImageOf(*member));
    card->setDetail(powerLine(*member) + "  "
                    + ui::captioned("total_loyalty", Utils::Num2String(member->getAllianceLoyaltyTotal())));
    // The note and the button are set for both cases, since a card may have shown another member
    // before and would keep that member's values.
    card->setNote(isSelf ? "" : lastOnlineText(*member));
    card->showButton(Quit, isSelf);
}

// The leader is recognised by object identity, so the rows must hold the same Player objects as
// the alliance; chancellors are matched by id. The leader is tested first, and a plain member gets
// an empty name, hence no mark.
std::string AllianceMemberPage::titleImageOf(const Player& member) const {
    if (m_alliance->getLeader() == &member) return "tag_title_leader.png";
    return m_alliance->isChancellor(member.getID()) ? "tag_title_chancellor.png" : "";
}

void AllianceMemberPage::touchChildCallback(Node*, Player* member) {
    if (!Player::isSignedIn(member)) showPopup(AllianceMemberOptionLayer::create(m_alliance, member));
}

// War

AllianceWarPage::AllianceWarPage() : CardTableView(kCardRow) {}

void AllianceWarPage::fillCard(CardRow* card, TroopArmy* army) {
    card->setPicture(army->getIsOffensive() ? "bg_rally_duration_none.png" : "bg_rally_defensive.png");
    card->setName(army->getName());
    card->setDetail(army->getDescription());
}

// The order matters: a rally is queried as such whatever its target, and the wonder's defence is
// settled before the target player is looked at. What remains is an ally under attack, where the
// player's own city is turned away before the query for reinforcements.
void AllianceWarPage::touchChildCallback(Node*, TroopArmy* army) {
    if (army->getIsOffensive()) {
        sendRequest<ProtocolArmyQueryRallyStatus>(army);
    } else if (army->getStatus() == ArmyStatus::DefendingWonder) {
        sendRequest<ProtocolBuildingQueryWonder>(true);
    } else if (Player::isSignedIn(army->getTargetPlayer())) {
        toast("cannot_reinforce_yourself");
    } else if (Player* ally = army->getTargetPlayer()) {
        sendRequest<ProtocolReinforcementQueryAlliance>(ally);
    }
}

// Applications

AllianceApplicationPage::AllianceApplicationPage(Alliance* alliance) : CardTableView(kCardRow), m_alliance(alliance) {}

void AllianceApplicationPage::initCard(PersonCard* card) {
    const auto answer = [this, card](bool accepts) {
        // The callback runs long after initCard has returned, so it copies card and accepts. The
        // applicant is looked up at the tap, because the card may hold a different row by then.
        return [=, this] { sendRequest<ProtocolAllianceAcceptMember>(m_alliance, rowOf(card), accepts); };
    };
    card->addButton("accept", Accept, answer(true), 1);
    card->addButton("decline", Decline, answer(false));
}

void AllianceApplicationPage::fillCard(PersonCard* card, Player* applicant) {
    card->setPortrait(*applicant);
    card->setPerson(applicant->getNickName(), applicant);
    card->setDetail(powerLine(*applicant));
}

// Gifts

AllianceGiftTableView::AllianceGiftTableView(Alliance* alliance) : CardTableView(kCardRow), m_alliance(alliance) {}

void AllianceGiftTableView::initCard(CardRow* card) {
    card->addButton("claim", Claim, [this, card] { sendRequest<ProtocolAllianceClaimGift>(m_alliance, rowOf(card)); });
}

void AllianceGiftTableView::fillCard(CardRow* card, AllianceGift* gift) {
    card->setPicture(social::imageOrNone(gift->getFaceFileName()));
    card->setPictureFrame(gift->getFrameFileName());
    card->setName(gift->getName());
    card->setDetail(tr("charge_player", gift->getSourceNickname()));
    card->setNote(stateText(*gift), 1);
    // The button shows in just the case where stateText gives the time left. An unclaimed gift
    // with 0 remaining reads as expired and has no button.
    card->showButton(Claim, !gift->getIsClaimed() && gift->getTimeRemain() > 0);
}

AllianceGiftPage* AllianceGiftPage::create(Alliance* alliance, const Rect& bounds, int touchPriority, Node* parent) {
    return ui::add<AllianceGiftPage>({parent, touchPriority}, bounds, alliance);
}

bool AllianceGiftPage::init() {
    ui::image(this, "bg_table_item_9.png");
    m_level = ui::label(this, "", 0.07f, ui::fromLeft(0.03f, 0.88f, 0.38f, 0.12f),
                        {.color = ui::kGold, .align = HAlign::Left});
    m_expBar = addExpBar(ui::fromRight(0.97f, 0.88f, 0.54f, 0.1f), this);
    ui::label(this, tr("alliance_gift_tip"), 0.055f, {0.5f, 0.71f, 0.94f, 0.18f},
              {.color = ui::kCream, .align = HAlign::Left});
    // With 1.6 rows in view, the second gift is cut off, which shows that the list scrolls.
    m_table = ui::table<AllianceGiftTableView>(this, {0.5f, 0.31f, 0.97f, 0.56f}, {.rowsInView = 1.6f}, m_alliance);
    return true;
}

void AllianceGiftPage::updateByData() {
    const int64_t exp = m_alliance->getGiftExp();
    const int64_t maximum = m_alliance->getGiftExpMax();
    m_level->setString(tr("gift_box_level", m_alliance->getGiftLevel()));
    showExp(m_expBar, exp, maximum);
    // At the highest level the maximum is -1, which would read as nonsense in a fraction, so a
    // word replaces it beside the full bar. Otherwise 30 of 50 reads "30/50".
    m_expBar->setText(maximum == -1 ? tr("max") : formatText("%lld/%lld", exp, maximum));
    m_table->refreshAllCells();
}
