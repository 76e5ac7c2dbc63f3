/*
 * Fills the slots of the troop grids and turns a tap into a training popup, a question or a toast.
 * The barrack's and the defence centre's tables share listTroops and touchChildCallback; they
 * differ in whether they list traps and in the check made before training. Their constructors
 * leave them empty, so each create must call listTroops once the table exists.
 */
#include "city/TroopGrid.h"

#include "city/TroopTrainPopupLayer.h"
#include "data/city/Building.h"
#include "data/troops/TroopCache.h"
#include "shell/Requests.h"
#include "shell/widgets/FramedIcon.h"
#include "shell/widgets/ToastSprite.h"

// A slot

bool TroopSlot::init() {
    m_icon = FramedIcon::create("", ui::kFull, this);
    m_lower = ui::label(this, "", 0.22f, {0.5f, 0.18f, 0.9f, 0.3f});
    m_upper = ui::label(this, "", 0.22f, {0.5f, 0.44f, 0.9f, 0.3f}, {.color = ui::kGold});
    return true;
}

void TroopSlot::showStock(const Troop& troop) {
    if (!troop.isUnlocked()) return show(troop, "face_mask_full.png", "", "");
    show(troop, "face_mask.png", Utils::Num2String(troop.getAmount()), "");
}

void TroopSlot::showWounded(const Troop& troop, int wounded, int chosen) {
    show(troop, chosen != 0 ? "face_mask_2_line.png" : "face_mask.png", Utils::Num2String(wounded),
         chosen > 0 ? Utils::Num2String(chosen) : "");
}

// A slot is filled again whenever its row is updated, so the old mask is removed first; otherwise
// masks would pile up on the icon.
void TroopSlot::show(const Troop& troop, const char* mask, const std::string& lower, const std::string& upper) {
    m_icon->setImage(troop.getImage());
    if (m_mask) m_mask->removeFromParent();
    m_mask = ui::image(m_icon, mask);
    m_lower->setString(lower);
    m_upper->setString(upper);
}

// Troops and traps

void TrainableTableView::listTroops(bool traps) {
    std::vector<Ref<Troop>> troops = TroopCache::getInstance()->getTroopArray();
    // The filter works on a copy, so the cache keeps its full list.
    std::erase_if(troops, [traps](const Troop* troop) { return troop->isTrap() != traps; });
    setDataArray(troops);
}

void TrainableTableView::touchChildCallback(Node* /*node*/, Troop* troop) {
    // The lock is tested first, so requireTrainable sees unlocked troops only.
    if (!troop->isUnlocked()) return askQuestion(tr("troop_is_locked"), m_lockedTag);
    if (requireTrainable(*troop))
        m_popup->showNextPopupLayer(TroopTrainPopupLayer::create(troop), PopupMode::StepAside);
}

BarrackTroopTableView* BarrackTroopTableView::create(ui::Host host, const Rect& bounds, YkPopupLayer* barrack) {
    auto* table = ui::table<BarrackTroopTableView>(host, bounds, {.rowsInView = 2.5f, .columns = kColumns}, barrack);
    table->listTroops(false);
    return table;
}

bool BarrackTroopTableView::requireTrainable(const Troop& troop) {
    // A troop that needs level 8 passes at stronghold level 8 and gets the toast at 7.
    if (troop.getStrongholdLevel() <= ownBuildingLevel(BuildingId::Stronghold)) return true;
    ToastSprite::show(tr("no_enough_stronghold_level", troop.getStrongholdLevel()));
    return false;
}

DefenceCenterTrapTableView* DefenceCenterTrapTableView::create(YkPopupLayer* centre, const Rect& bounds) {
    const ui::TableShape shape{.rowsInView = 2.3f, .columns = kColumns};
    auto* table = ui::table<DefenceCenterTrapTableView>(centre, bounds, shape, centre);
    table->listTroops(true);
    return table;
}
