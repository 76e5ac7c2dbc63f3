/*
 * Offers numbered portraits in a grid of four columns where at most one can be ticked, with a line
 * above for the price or a note. The popup's Choice decides the pictures, the cost and the
 * purpose. On OK the ticked position becomes the portrait number, which is either sent to the
 * server or handed to the current scene. For a server request the popup stays open until a
 * successful reply closes it.
 */
#include "items/profile/SelectPortraitPopupLayer.h"

#include "protocol/account/ProtocolPlayerChangePortrait.h"
#include "protocol/alliance/ProtocolAllianceChangePortrait.h"
#include "shell/Forms.h"
#include "shell/Requests.h"
#include "shell/Rows.h"
#include "shell/widgets/CostSprite.h"
#include "shell/widgets/FramedIcon.h"

namespace {

constexpr int kColumns = 4;

// Wraps an image name in an Object so that the table can hold it as data. Its position in the data
// array is the portrait number, so the array must stay in numeric order.
struct Portrait final : Object {
    explicit Portrait(std::string imageName) : image(std::move(imageName)) {}
    const std::string image;
};

std::vector<Ref<Portrait>> portraitsOf(const SelectPortraitPopupLayer::Choice& choice) {
    std::vector<Ref<Portrait>> portraits;
    // The upper bound is included: a portraitMax of 3 gives the four pictures 0, 1, 2 and 3, and a
    // negative one gives an empty list.
    for (int number = 0; number <= choice.portraitMax; ++number)
        portraits.push_back(makeRef<Portrait>(formatText(choice.imageNameFormat, number)));
    return portraits;
}

} // namespace

class SelectPortraitTableView final : public YkTableView {
public:
    static constexpr int kTag = 1801000;

    explicit SelectPortraitTableView(std::string frameImage) : m_frameImage(std::move(frameImage)) { setTag(kTag); }

    /// -1 while none is chosen.
    int getChosenNumber() const { return getCheckedDataArray().empty() ? -1 : indexOf(getCheckedDataArray()[0]); }

private:
    // The column is added to these tags, giving 1801010 to 1801013 for pictures and 1801020 to
    // 1801023 for ticks. The gap of ten keeps the two ranges apart as long as kColumns does not
    // exceed ten.
    static constexpr int kTagPicture = 1801010;
    static constexpr int kTagTick = 1801020;

    // Builds the parts for four slots without any data; updateCellChild fills, shows or hides them
    // later. The menu items must be added in column order, because they are looked up by column
    // there.
    void initCell(TableViewCell* cell, YkCellItems& items) override {
        for (int column = 0; column < kColumns; ++column) {
            const Rect slot = ui::gridSlot(cell, column, kColumns, 0.9f);
            items.emplace_back(YkMenuItemImage::create("bg_empty.png", "bg_empty.png", slot, cell));
            FramedIcon* picture = FramedIcon::create("", slot, cell);
            picture->setFrameImage(m_frameImage);
            picture->setTag(kTagPicture + column);

            // The tick sits a quarter of a slot to the right of the slot's centre, near its lower
            // edge.
            Node* tick = ui::icon(cell, "tag_tick.png", {slot.x + 0.25f * slot.width, 0.27f}, 0.42f);
            tick->setTag(kTagTick + column);
            // Raises the tick above the picture, which keeps the default order.
            tick->setZOrder(1);
        }
    }

    // The object is null for a slot past the last portrait. With six portraits, the second row has
    // two such slots, and their picture, button and tick are all hidden.
    void updateCellChild(TableViewCell* cell, Object* object, int column, const YkCellItems& items) override {
        const auto* portrait = static_cast<const Portrait*>(object);
        auto* picture = rows::childOf<FramedIcon>(cell, kTagPicture + column);
        if (portrait) picture->setImage(portrait->image);
        picture->setVisible(portrait != nullptr);
        items[column]->setVisible(portrait != nullptr);
        cell->getChildByTag(kTagTick + column)->setVisible(portrait && isChecked(portrait));
    }

    std::string m_frameImage;
};

SelectPortraitPopupLayer* SelectPortraitPopupLayer::create(Choice choice) {
    return makeTemporary<SelectPortraitPopupLayer>(std::move(choice));
}

SelectPortraitPopupLayer::SelectPortraitPopupLayer(Choice choice) : m_choice(std::move(choice)) {
    setTag(kTag);
    setAnimationType(PopupAnimation::Pop);
    // This list serves just to name the images. The grid gets its own list in initAsSubLayer, and
    // the ticked object is looked up in that one.
    for (const Portrait* portrait : portraitsOf(m_choice)) addUsedImageName(portrait->image);
}

void SelectPortraitPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = ui::dialogPanel(this, 0.58f, 0.76f);
    addTopLine({0.5f, 0.82f, 0.88f * width, 0.07f});
    m_grid = ui::table<SelectPortraitTableView>(
        this, {0.5f, 0.525f, 0.94f * width, 0.5f},
        {.rowsInView = 2.5f, .columns = kColumns, .maximumChecked = 1, .hasEdges = false}, m_choice.frameImageName);
    m_grid->setDataArray(portraitsOf(m_choice));
    ui::buttonPair(this, width, 0.2f, {"ok", [this] { okTouchCallback(); }},
                   {"cancel", [this] { cancelTouchCallback(); }});
}

void SelectPortraitPopupLayer::addTopLine(const Rect& bounds) {
    constexpr float kFontSize = 0.038f;
    const bool hasCost = m_choice.costCode != kNoCost;
    // Without a cost code the line shows the note; with one it reads "free" for an amount of zero
    // and "cost" otherwise. Only the last case goes on to draw a price.
    const std::string text = !hasCost ? m_choice.note : tr(m_choice.costAmount == 0 ? "free" : "cost");
    ui::label(this, text, kFontSize, bounds, {.align = HAlign::Left});
    if (!hasCost || m_choice.costAmount == 0) return;

    // The price takes what the caption leaves of the line, ending at the same right edge. If the
    // line is 0.5 wide and the text 0.1, the caption takes 0.11 with its gap and the price gets
    // 0.39.
    const float caption = Utils::getTextWidth(text, kFontSize, bounds.height, this) + 0.01f;
    const Rect price = ui::fromRight(bounds.x + bounds.width / 2, bounds.y, bounds.width - caption, bounds.height);
    CostSprite::create(m_choice.costCode, m_choice.costAmount, HAlign::Left, PlusMode::WhenShort, price, getPriority(),
                       this)
        ->setTextColor(colors::kWhite);
}

void SelectPortraitPopupLayer::okTouchCallback() {
    const int number = m_grid->getChosenNumber();
    // The grid reports -1 while nothing is ticked, and OK then does nothing, so the popup stays
    // open.
    if (number < 0) return;
    switch (m_choice.purpose) {
    case PortraitPurpose::Player: return sendRequest<ProtocolPlayerChangePortrait>(number);
    case PortraitPurpose::Alliance: return sendRequest<ProtocolAllianceChangePortrait>(m_choice.target, number);
    // An alliance still being founded has no request to send here: the number goes to the current
    // scene as a message, with the purpose in the button argument, and the popup closes without
    // waiting for a reply.
    case PortraitPurpose::NewAlliance:
        if (YkMainLayer* scene = YkMainLayer::requireCurrent())
            scene->onMessageLayerResult(static_cast<int>(m_choice.purpose), Command::PortraitChosen, number);
        return onBack();
    }
}

bool SelectPortraitPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (ValdrunePopupLayer::onReceiveNetResponse(reply)) return true;
    // Both portrait requests share the handling below; the flag picks the failure texts that fit
    // the alliance or the player.
    const bool isForAlliance = reply->getID() == MessageId::AllianceChangePortrait;
    if (!isForAlliance && reply->getID() != MessageId::PlayerChangePortrait) return false;

    if (reply->succeeded()) {
        toast("change_success");
        onBack();
        refreshScene();
    } else if (reply->failedWith(Reason::NotEnough)) {
        // The prompt names the currency from the Choice, the same one shown in the price line.
        ValdruneMainLayer::showNotEnoughPrompt(m_choice.costCode);
        refreshScene();
    } else if (isForAlliance) {
        toastFailure(reply, {{Reason::NoRight, "you_have_no_right"}, {Reason::NotFound, "no_longer_in_alliance"}});
    } else {
        toastFailure(reply, {{Reason::NoRight, "cannot_be_done_due_to_target_status"}});
    }
    return true;
}
