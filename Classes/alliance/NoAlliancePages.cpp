/*
 * Builds the card that shows an alliance on offer, the form that founds an alliance and the form
 * that finds one by its id. Each creates its widgets in init() and fills them later, from its own
 * data or from a server reply. A tap sends a request and changes nothing at once; the forms act on
 * the outcome in onReceiveNetResponse(), which returns false for replies to requests that are not
 * their own. The search form shows its result on the same card that the list uses. The card sends
 * its join request but does not handle the reply, which NoAlliancePopupLayer passes to
 * handleJoinReply().
 */
#include "alliance/NoAlliancePages.h"

#include "alliance/AlliancePopupLayer.h"
#include "alliance/MailWritePopupLayer.h"
#include "alliance/SocialUi.h"
#include "data/GameData.h"
#include "data/player/Status.h"
#include "protocol/alliance/ProtocolAllianceCreate.h"
#include "protocol/alliance/ProtocolAllianceJoin.h"
#include "protocol/alliance/ProtocolAllianceSearch.h"
#include "shell/Rows.h"
#include "shell/Screens.h"
#include "shell/widgets/CostSprite.h"
#include "shell/widgets/FramedIcon.h"

namespace {

constexpr int kTagMailButton = 1;

constexpr ui::Skin kFieldSkin{"bg_text_0.png", {15, 15, 250, 18}};
constexpr int kIdDigits = 12;
constexpr int kFreeOfCost = -1;

// A line of a form: its caption, and from here on what it is about.
constexpr float kFieldLeft = 0.31f;
constexpr float kFieldHeight = 0.14f;

// The caption's box runs from the left edge to 0.31 - 0.03 = 0.28 of the form's width. The text is
// aligned right, so captions of different lengths all end the same distance before the field.
void addCaption(Node* form, const char* key, float y) {
    ui::label(form, tr(key), 0.065f, ui::fromLeft(0, y, kFieldLeft - 0.03f, kFieldHeight),
              {.color = ui::kSand, .align = HAlign::Right});
}

} // namespace

// The card

AllianceSprite::AllianceSprite() : CardRow(kCardRow) {}

bool AllianceSprite::init() {
    CardRow::init();
    getPicture()->setFrameImage("frame_alliance.png");
    const Rect emblem = getPicture()->getBoundingBox();
    m_level = rows::addLevelPlate(this, {emblem.right() / getContentSize().width - 0.015f, 0.22f}, 0.32f);

    // Two lines share the room that the two buttons leave.
    const Rect detail = getDetailBounds();
    // The detail bounds are centred on x, so half the width is taken off to get the left edge. The
    // lines take 70% of the room from there.
    const auto lineAt = [&](float y) {
        return ui::fromLeft(detail.x - detail.width / 2, y, 0.7f * detail.width, 0.24f);
    };
    m_leader = ui::label(this, "", 0.17f, lineAt(0.43f), {.color = ui::kBrown, .align = HAlign::Right});
    m_recruitment = ui::label(this, "", 0.17f, lineAt(0.2f), {.color = ui::kMoss, .align = HAlign::Left});

    addButton(
        "mail", kTagMailButton, [this] { mailTouchCallback(); }, 1);
    // The callback reads m_alliance at the tap and not here, so a card that is given another
    // alliance joins the one it shows at that time.
    ui::button(this, "bg_button_2.png", tr("join"), getButtonBounds(0),
               [this] { sendRequest<ProtocolAllianceJoin>(m_alliance->getId()); });
    // No alliance is set yet at this point, so a new card starts out hidden.
    updateByData();
    return true;
}

// Call this after init(), because updateByData() writes to labels that init() creates. Null hides
// the card and leaves its old texts in place until the next alliance overwrites them.
void AllianceSprite::setAlliance(Alliance* alliance) {
    m_alliance = alliance;
    updateByData();
}

void AllianceSprite::updateByData() {
    setVisible(static_cast<bool>(m_alliance));
    if (!m_alliance) return;
    const Player* leader = m_alliance->getLeader();
    setPicture(social::emblemImage(m_alliance->getPortraitId()));
    setName(social::nameLine(*m_alliance));
    m_level->setNum(m_alliance->getLevel());
    // An alliance can come without a leader. The line then reads "none", and the mail button does
    // nothing.
    m_leader->setString(ui::captioned("leader", leader ? leader->getNickName() : tr("none")));
    // An open alliance shows the number that it requires of a player. Any other recruitment type
    // shows the text for applying, without a number.
    m_recruitment->setString(m_alliance->getRecruitType() == RecruitType::Open
                                 ? tr("recruitment_factor") + std::to_string(m_alliance->getRecruitRequirement())
                                 : tr("apply_recruitment"));
}

void AllianceSprite::mailTouchCallback() {
    if (Player* leader = m_alliance->getLeader()) showPopup(MailWritePopupLayer::create(leader));
}

// Founding

AllianceCreateSprite* AllianceCreateSprite::create(const Rect& bounds, YkPopupLayer* popup) {
    return ui::add<AllianceCreateSprite>(popup, bounds, popup);
}

bool AllianceCreateSprite::init() {
    const GameData* rules = GameData::getInstance();
    addCaption(this, "alliance_name", 0.88f);
    m_name = ui::field(this, ui::fromLeft(kFieldLeft, 0.88f, 0.52f, kFieldHeight), rules->getAllianceNameLengthMax(),
                       kFieldSkin);

    addCaption(this, "alliance_portrait", 0.6f);
    // The emblem's width follows from the frame picture's proportions at a height of 0.3. The
    // button beside it is placed from that width, so it moves along if the form's shape changes.
    const float emblem = ui::widthOf(this, FramedIcon::kPlainFrame, 0.3f);
    m_emblem = FramedIcon::create("", ui::fromLeft(kFieldLeft, 0.6f, emblem, 0.3f), this);
    ui::whiteButton(this, "bg_button_7.png", tr("change"), {kFieldLeft + emblem + 0.12f, 0.6f}, kFieldHeight,
                    [this] { changeTouchCallback(); });

    addCaption(this, "cost", 0.33f);
    // A cost of 0 or less adds no price, and the caption stands alone.
    if (const int cost = rules->getAllianceCreateCost(); cost > 0) {
        CostSprite::create(Status::Gold, cost, HAlign::Left, PlusMode::WhenShort,
                           ui::fromLeft(kFieldLeft, 0.33f, 0.52f, 0.12f), getPriority(), this)
            ->setTextColor(colors::kWhite);
    }
    ui::button(this, "bg_button_2.png", tr("create"), {0.5f, 0.11f}, 0.17f, [this] { createTouchCallback(); });
    // Shows the emblem of portrait 0, the default, so m_emblem must exist by now.
    updateByData();
    return true;
}

void AllianceCreateSprite::updateByData() {
    YkNode::updateByData();
    m_emblem->setImage(social::emblemImage(m_portraitId));
}

// The choice comes back through onMessageLayerResult(), which recognises it by the purpose passed
// here.
void AllianceCreateSprite::changeTouchCallback() {
    showPopup(screens::createSelectPortrait(kFreeOfCost, 0, "", GameData::getInstance()->getAlliancePortraitIdMax(),
                                            social::kEmblemFormat, FramedIcon::kPlainFrame,
                                            PortraitPurpose::NewAlliance, nullptr));
}

// `button` carries the purpose of the portrait choice, and the user object carries the chosen id.
// Any other result returns false and leaves the portrait unchanged.
bool AllianceCreateSprite::onMessageLayerResult(int button, int /*tag*/, const YkUserObject& userObject) {
    if (button != static_cast<int>(PortraitPurpose::NewAlliance)) return false;
    m_portraitId = static_cast<int>(userObject.number());
    updateByData();
    return true;
}

// The checks run from left to right and stop at the first that fails, so the player gets one toast
// at most. An empty name is ignored without a toast.
void AllianceCreateSprite::createTouchCallback() {
    const std::string& name = m_name->getText();
    if (!name.empty() && social::checkCharacters(name)
        && social::checkLength(name, GameData::getInstance()->getAllianceNameLengthMax(), "alliance_name_too_long"))
        sendRequest<ProtocolAllianceCreate>(name, m_portraitId);
}

bool AllianceCreateSprite::onReceiveNetResponse(YkProtocol* reply) {
    const auto* founding = reply->as<ProtocolAllianceCreate>();
    if (!founding) return false;
    if (founding->succeeded()) {
        toast("create_success");
        refreshScene();
        // The reply already carries the new alliance, so its popup can take this one's place
        // without another query.
        m_popup->showNextPopupLayer(AlliancePopupLayer::create(founding->getAlliance()), PopupMode::HandOver);
    } else if (founding->failedWith(Reason::NotEnough)) {
        ValdruneMainLayer::showNotEnoughPrompt(Status::Gold);
        refreshScene();
    } else {
        // In a reply to this request, Reason::Full is shown as a name that is already in use.
        toastFailure(founding, {{Reason::AlreadyDone, "already_join_alliance"}, {Reason::Full, "name_exist"}});
    }
    return true;
}

// Searching

AllianceSearchSprite* AllianceSearchSprite::create(const Rect& bounds, int touchPriority, Node* parent) {
    return ui::add<AllianceSearchSprite>({parent, touchPriority}, bounds);
}

bool AllianceSearchSprite::init() {
    addCaption(this, "alliance_id", 0.88f);
    m_id = ui::field(this, ui::fromLeft(kFieldLeft, 0.88f, 0.36f, kFieldHeight), kIdDigits, kFieldSkin);
    m_id->setInputMode(InputMode::Numeric);
    ui::button(this, "bg_button_2.png", tr("search"), {0.79f, 0.88f}, kFieldHeight, [this] { searchTouchCallback(); });
    // The list in NoAlliancePopupLayer fits 3.2 rows into the same page bounds, so 1 / 3.2 =
    // 0.3125 of the height gives the result the size of a row there.
    m_result = ui::add<AllianceSprite>(this, {0.5f, 0.55f, 1, 1 / 3.2f});
    return true;
}

void AllianceSearchSprite::searchTouchCallback() {
    const std::string& id = m_id->getText();
    // Text that does not parse as a number is still sent, as id -1, so that the player gets an
    // answer to the tap. An empty field sends nothing.
    if (!id.empty()) sendRequest<ProtocolAllianceSearch>(parseNumber<int64_t>(id).value_or(-1));
}

// A search has two ways to find nothing. A refused request toasts its reason, while a successful
// reply with a null alliance means that the id matched none. Neither touches the card.
bool AllianceSearchSprite::onReceiveNetResponse(YkProtocol* reply) {
    const auto* search = reply->as<ProtocolAllianceSearch>();
    if (!search) return false;
    if (!search->succeeded()) {
        toastFailure(search, {{Reason::AlreadyDone, "already_join_alliance"}});
    } else if (search->getAlliance()) {
        m_result->setAlliance(search->getAlliance());
    } else {
        toast("alliance_not_exist");
    }
    return true;
}
