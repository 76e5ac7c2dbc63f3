/*
 * Shows the titles in a table and, from a row's button, opens a second popup that grants one title
 * or takes it away. Table and detail popup share the same title records and the same target
 * player, so both can be brought up to date by reading the records again. The detail popup sends
 * the request, waits for the reply in its own handler, and on success refreshes the scene and goes
 * back. In both popups initAsSubLayer has to run before updateByData, which uses the widgets
 * without a null check.
 */
#include "worldmap/WonderTitlePopupLayer.h"

#include "protocol/wonder/ProtocolAssignWonderTitle.h"
#include "protocol/wonder/ProtocolUnassignWonderTitle.h"
#include "shell/Panels.h"
#include "shell/Requests.h"
#include "shell/widgets/CardRow.h"
#include "shell/widgets/FramedIcon.h"

namespace {

// A title that the wonder table does not know has neither picture nor name.

std::string imageOf(const WonderTitleData* record) {
    return record->getWonderTitle() ? record->getWonderTitle()->getImageName() : "";
}

std::string nameOf(const WonderTitleData* record) {
    return record->getWonderTitle() ? record->getWonderTitle()->getName() : "";
}

std::string ownerText(const WonderTitleData* record) {
    return ui::captioned("owner", record->getPlayer() ? record->getPlayer()->getNickName() : tr("none"));
}

/// What one title does, with the button that grants it or takes it away.
class WonderTitleDetailPopupLayer final : public ValdrunePopupLayer {
public:
    static WonderTitleDetailPopupLayer* create(WonderTitleData* record, Player* target) {
        return makeTemporary<WonderTitleDetailPopupLayer>(record, target);
    }
    WonderTitleDetailPopupLayer(WonderTitleData* record, Player* target) : m_record(record), m_target(target) {
        setAnimationType(PopupAnimation::Pop);
    }

    void initAsSubLayer() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    void updateByData() override;

private:
    void addHeader(float width);
    void addEffects(float width);

    // Held by reference because the button callbacks read both members when they are tapped, long
    // after creation. The target may be null, and then the grant button stays hidden.
    Ref<WonderTitleData> m_record;
    Ref<Player> m_target;
    YkLabelTTF* m_owner = nullptr;
    Node* m_cancel = nullptr;
    Node* m_grant = nullptr;
};

void WonderTitleDetailPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = 0.86f * ui::plainPanel(this, 0.75f, 0.9f);
    ui::titleBand(this, tr("title_detail"));
    addHeader(width);
    addEffects(width);

    // Both buttons are laid out alone and at the same height, so they lie on top of each other.
    // That works because updateByData shows one of them at most.
    const auto addButton = [&](const ui::Option& option) {
        return ui::optionButtons(this, width, 0.12425f, {option})[0];
    };
    m_cancel = addButton({"cancel_title", [this] { sendRequest<ProtocolUnassignWonderTitle>(m_record); }});
    m_grant = addButton({"grant_title", [this] { sendRequest<ProtocolAssignWonderTitle>(m_record, m_target); }});
    // Has to come last: it fills the owner label that addHeader makes and switches both buttons.
    updateByData();
}

void WonderTitleDetailPopupLayer::addHeader(float width) {
    const float left = 0.5f - width / 2;
    const Rect picture = ui::fromLeft(left, 0.735f, ui::widthOf(this, FramedIcon::kPlainFrame, 0.162f), 0.162f);
    FramedIcon::create(imageOf(m_record), picture, this);

    const auto addLine = [&](const std::string& text, float y) {
        // The text starts 0.02 to the right of the picture and takes the width that is left. The
        // two lines are centred 0.036 above and below the picture's middle, half of their height
        // of 0.072, so they meet without overlapping.
        const float indent = picture.width + 0.02f;
        return ui::label(this, text, 0.042f, ui::fromLeft(left + indent, y, width - indent, 0.072f),
                         {.align = HAlign::Left});
    };
    addLine(ui::captioned("player_title", nameOf(m_record)), picture.y + 0.036f);
    m_owner = addLine("", picture.y - 0.036f);
}

void WonderTitleDetailPopupLayer::addEffects(float width) {
    constexpr float kStep = 0.072f;
    const Rect heading{0.5f, 0.602f, width, 0.064f};
    ui::image(this, "bg_text_11.png", heading);
    ui::label(this, tr("effect"), 0.04f, heading);
    // An unknown title has no effects to list, so only the heading remains.
    if (!m_record->getWonderTitle()) return;

    // Centre of the first effect line. Its top is at 0.52385 + 0.036 = 0.55985, just under the
    // heading, which ends at 0.57; the second line is centred at 0.45185.
    float y = 0.52385f;
    for (const Effect* effect : m_record->getWonderTitle()->getEffectArray()) {
        ui::label(this, effect->getTitleLeft(effect), 0.04f, {0.5f, y, width, kStep}, {.color = ui::kSand});
        y -= kStep;
    }
}

// A held title can only be taken away and a free one only granted, the latter if there is a
// target. For an unknown title both buttons are hidden.
void WonderTitleDetailPopupLayer::updateByData() {
    ValdrunePopupLayer::updateByData();
    const bool isKnown = m_record->getWonderTitle() != nullptr;
    const bool isHeld = m_record->getPlayer() != nullptr;
    m_owner->setString(ownerText(m_record));
    m_cancel->setVisible(isKnown && isHeld);
    m_grant->setVisible(isKnown && !isHeld && m_target);
}

bool WonderTitleDetailPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (ValdrunePopupLayer::onReceiveNetResponse(reply)) return true;
    const bool isGrant = reply->getID() == MessageId::AssignWonderTitle;
    // Replies to other requests are left to other handlers. The two title replies count as handled
    // even when they failed.
    if (!isGrant && reply->getID() != MessageId::UnassignWonderTitle) return false;

    if (reply->succeeded()) {
        toast(isGrant ? "grant_title_success" : "cancel_title_success");
        refreshScene();
        backCallback();
    } else if (reply->failedWith(Reason::NoRight)) {
        // Tested before the split because this refusal has the same text for both requests; the
        // failures below differ between them.
        toast("only_king_allowed_to_do_this");
    } else if (isGrant) {
        toastFailure(reply, {{Reason::AlreadyDone, "player_already_has_a_title"},
                             {Reason::Full, "title_is_hold_by_another_player"}});
    } else {
        toastFailure(reply, {{Reason::WrongState, "king_title_cannot_be_unassigned"}});
    }
    return true;
}

/// The paper of a title's row keeps its ends and stretches between them, over its whole height.
constexpr ui::Skin kTitlePaper{rows::kPlainPaper, {48, 0, 86, 89}};

/// A title: its paper is 0.95 of the row high.
constexpr CardLayout kTitleRow = [] {
    CardLayout row = kCardRow;
    row.paper = kTitlePaper;
    row.paperHeight = 0.95f;
    return row;
}();

class WonderTitleTableView final : public CardTableView<WonderTitleData> {
public:
    explicit WonderTitleTableView(Player* target) : CardTableView(kTitleRow), m_target(target) {}

private:
    static constexpr int kTagDetail = 1605004;

    void initCard(CardRow* card) override {
        // The callback captures the card and looks up its record at the tap, so a card that has
        // since been filled with another title opens that one.
        card->addButton("detail", kTagDetail, [this, card] { detailTouchCallback(rowOf(card)); });
    }
    void fillCard(CardRow* card, WonderTitleData* record) override {
        card->setPicture(imageOf(record));
        card->setName(nameOf(record));
        card->setDetail(ownerText(record));
    }
    void detailTouchCallback(WonderTitleData* record) const {
        showPopup(WonderTitleDetailPopupLayer::create(record, m_target));
    }

    Ref<Player> m_target;
};

} // namespace

WonderTitlePopupLayer::WonderTitlePopupLayer(std::vector<Ref<WonderTitleData>> titles, Player* target)
    : m_titles(std::move(titles)), m_target(target) {
    setTag(kTag);
    addUsedImageNames({"bg_title_king.png", "bg_title_beneficial.png", "bg_title_harmful.png"});
}

void WonderTitlePopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = ui::titledPanel(this, tr("player_title"), 0.7f);
    // The target goes on to the table's constructor, since the table creates the detail popups.
    m_table = ui::table<WonderTitleTableView>(this, {0.5f, 0.4505f, 0.9f * width, 0.72f}, {.rowsInView = 4}, m_target);
    m_table->setDataArray(m_titles);
}

void WonderTitlePopupLayer::updateByData() {
    // The records are shared, so redrawing the cells is enough to show a new holder; the array
    // need not be set again.
    ValdrunePopupLayer::updateByData();
    m_table->refreshAllCells();
}
