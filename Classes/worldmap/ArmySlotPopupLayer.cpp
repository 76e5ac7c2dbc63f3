/*
 * Lists the slots of a rally or of the wonder's garrison, where a null rally stands for the
 * garrison. A card can open a small popup that spends an item to unlock its slot, or lead on to
 * the preparation of a march. The table reads the rally through the outer popup, and the unlocking
 * popup keeps the slot and its index for the request. Slot rows are redrawn in updateByData.
 */
#include "worldmap/ArmySlotPopupLayer.h"

#include "data/items/ItemId.h"
#include "protocol/alliance/ProtocolAllianceUnlockRallySlot.h"
#include "shell/Panels.h"
#include "shell/Requests.h"
#include "shell/widgets/CardRow.h"
#include "shell/widgets/CostSprite.h"
#include "worldmap/AttackPreparePopupLayer.h"

namespace {

/// Spends a war horn on a locked slot, for the player or for any ally.
class ArmySlotOptionPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 5500000;

    static ArmySlotOptionPopupLayer* create(TroopArmy* rally, int slotIndex, TroopArmySlot* slot) {
        return makeTemporary<ArmySlotOptionPopupLayer>(rally, slotIndex, slot);
    }
    ArmySlotOptionPopupLayer(TroopArmy* rally, int slotIndex, TroopArmySlot* slot)
        : m_rally(rally), m_slotIndex(slotIndex), m_slot(slot) {
        setTag(kTag);
        setAnimationType(PopupAnimation::Pop);
        addUsedImageName("bg_button_3.png");
    }

    void initAsSubLayer() override {
        ValdrunePopupLayer::initAsSubLayer();
        const float width = ui::plainPanel(this, 0.4f, 0.5f);
        ui::label(this, tr("unlock_slot"), 0.042f, {0.5f, 0.685f, 0.7f * width, 0.07f}, {.color = ui::kGold});
        ui::optionButtons(this, width, 0.57f, {{"for_self", [this] { unlock(true); }}});
        ui::optionButtons(this, width, 0.456f, {{"for_other", [this] { unlock(false); }}});
        // The price shown is one horn, whichever of the two buttons is used.
        CostSprite::create(ItemId::WarHorn, 1, HAlign::Center, PlusMode::WhenShort, {0.5f, 0.335f, 0.8f * width, 0.07f},
                           getPriority(), this)
            ->setTextColor(colors::kWhite);
    }

    // Success closes the popup, while a failure leaves it open after the message. The reply is
    // answered with false in both cases, so other receivers can take note of the unlocked slot.
    bool onReceiveNetResponse(YkProtocol* reply) override {
        if (ValdrunePopupLayer::onReceiveNetResponse(reply)) return true;
        if (reply->getID() != MessageId::AllianceUnlockRallySlot) return false;
        if (reply->succeeded()) {
            refreshScene();
            backCallback();
        } else if (reply->failedWith(Reason::NotEnough)) {
            ValdruneMainLayer::showNotEnoughPrompt(ItemId::WarHorn);
        } else {
            toastFailure(reply, {{Reason::NotFound, "no_longer_in_alliance"},
                                 {Reason::WrongState, "rally_already_end_title"},
                                 {Reason::AlreadyDone, "army_slot_already_unlocked"},
                                 {Reason::NotForLeader, "army_slot_cannot_unlock_for_leader"},
                                 {Reason::Full, "army_slot_exist_for_player"}});
        }
        return false;
    }

    TroopArmy* getArmy() const { return m_rally; }
    /// Where the slot stands in the rally's table.
    int getSlotIndex() const { return m_slotIndex; }
    TroopArmySlot* getTroopArmySlot() const { return m_slot; }

private:
    // Sends the slot together with its place in the rally's table; the flag tells a slot for the
    // player from one for an ally.
    void unlock(bool forSelf) {
        sendRequest<ProtocolAllianceUnlockRallySlot>(getArmy(), getSlotIndex(), getTroopArmySlot(), forSelf);
    }

    // Rally and slot are held by reference count, so they outlive a change of the table beneath
    // while the player decides.
    Ref<TroopArmy> m_rally;
    int m_slotIndex;
    Ref<TroopArmySlot> m_slot;
};

class ArmySlotTableView final : public CardTableView<TroopArmySlot> {
public:
    explicit ArmySlotTableView(ArmySlotPopupLayer* popup) : CardTableView(kCardRow), m_popup(popup) {}

private:
    enum Tag { kTagUnlock = ArmySlotPopupLayer::kTag + 1003, kTagReinforce };

    void initCard(CardRow* card) override {
        // Row and index are looked up at the tap, since the card may have been filled with another
        // slot after initCard.
        card->addButton("unlock", kTagUnlock, [this, card] {
            showPopup(ArmySlotOptionPopupLayer::create(m_popup->getArmy(), indexOf(rowOf(card)), rowOf(card)));
        });
        card->addButton("reinforce", kTagReinforce, [this] { m_popup->reinforceTouchCallback(); });
    }

    void fillCard(CardRow* card, TroopArmySlot* slot) override {
        card->setPicture(slot->getIsUnlocked() ? "bg_slot_unlocked.png" : "bg_slot_locked.png");
        card->setName(slot->getName());
        card->setDetail(ui::captioned("size", slot->getArmyAmount()));

        const TroopArmy* rally = m_popup->getArmy();
        // In a garrison the rally is null, so this is false and the player may reinforce.
        const bool isOwnRally = rally && Player::isSignedIn(rally->getLeader());
        // The player's own slot is open whatever it holds; any other must be unlocked and empty.
        // An unlocked slot in which an ally has 500 troops is therefore not open.
        const bool isOpen =
            slot->getPlayerId() == ownPlayer()->getID() || (slot->getIsUnlocked() && slot->getArmyAmount() == 0);
        // Unlocking needs a rally, so a garrison slot never shows this button.
        card->showButton(kTagUnlock, rally && !slot->getIsUnlocked());
        // The leader's own rally shows no reinforce button, not even on an empty slot.
        card->showButton(kTagReinforce, !isOwnRally && isOpen);
    }

    ArmySlotPopupLayer* m_popup;
};

} // namespace

// The amount and capacity are fixed at creation and serve the total line. The table's rows hold
// the slot objects themselves, so a refresh shows their present state.
ArmySlotPopupLayer::ArmySlotPopupLayer(TroopArmy* rally, int armyAmount, int armyCapacity, Slots slots)
    : m_rally(rally), m_armyAmount(armyAmount), m_armyCapacity(armyCapacity), m_slots(std::move(slots)) {
    setTag(kTag);
    addUsedImageNames({"bg_slot_locked.png", "bg_slot_unlocked.png"});
}

void ArmySlotPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = 0.9f * ui::titledPanel(this, tr("rally_queue"), 0.7f);
    m_table = ui::table<ArmySlotTableView>(this, {0.5f, 0.485f, width, 0.666f}, {.rowsInView = 3.7f}, this);
    m_table->setDataArray(m_slots);
    ui::label(this, formatText("%s:%d/%d", tr("size"), m_armyAmount, m_armyCapacity), 0.036f,
              {0.5f, 0.115f, width, 0.06f}, {.color = ui::kGold});
}

void ArmySlotPopupLayer::updateByData() {
    ValdrunePopupLayer::updateByData();
    m_table->refreshAllCells();
}

void ArmySlotPopupLayer::reinforceTouchCallback() {
    // Without a rally the march goes to the wonder, and the preparation popup reads the attachment
    // as its coordinates. setAttachment must therefore have been called before this button can be
    // used. The final 0 is the extra value, which neither of these two purposes sends on.
    showNextPopupLayer(m_rally ? AttackPreparePopupLayer::create(AttackPurpose::JoinRally, m_rally, 0)
                               : AttackPreparePopupLayer::create(AttackPurpose::ReinforceWonder, m_attachment, 0),
                       PopupMode::HandOver);
}
