/*
 * Shows the player's gear materials in a grid under type tabs, with a pane for the one last
 * touched, and forges gear from them. A slot touch calls back into the popup, which creates the
 * pane or hands the new material to the open one. The pane's buttons only send requests; the
 * replies are handled by the popup, which then refreshes or opens the next popup. Grid and pane
 * read the same player records, so updateByData renews both together.
 */
#include "items/gear/GearForgePopupLayer.h"

#include "data/GameData.h"
#include "data/items/GearCraft.h"
#include "items/gear/GearResultPopupLayer.h"
#include "protocol/gear/ProtocolGearForge.h"
#include "protocol/gear/ProtocolQueryObtain.h"
#include "shell/Requests.h"
#include "shell/Screens.h"
#include "shell/widgets/CostSprite.h"
#include "shell/widgets/ToastSprite.h"

namespace {

constexpr const char* kForgeSound = "forge_gear.mp3";
constexpr int kTagFirstSlot = 2901000;

// Decides both how a slot is marked and whether the forge button sends anything, so the two cannot
// disagree. Having exactly the cost is enough: 9 of 10 is too little, 10 of 10 is not.
bool isTooLittle(const GearCraftData* material) {
    return material->getAmount() < material->getForgeCraftCost();
}

} // namespace

class GearCraftTableView final : public StockTableView<GearCraftData> {
public:
    explicit GearCraftTableView(GearForgePopupLayer* forge) : StockTableView(kTagFirstSlot, false), m_forge(forge) {}

private:
    void fillSlot(StockSlot* slot, const GearCraftData* material) override {
        slot->show(material->getGearCraft()->getImageFileName(), material->getAmount(), isTooLittle(material));
    }
    void touchChildCallback(Node* /*node*/, GearCraftData* material) override { m_forge->showDetailLayer(material); }

    // Not owned. The popup is also the parent that the table is added to.
    GearForgePopupLayer* m_forge;
};

// The pane

GearCraftDetailLayer* GearCraftDetailLayer::create(GearCraftData* material, const Rect& bounds, int priority,
                                                   Node* parent) {
    auto* pane = ui::add<GearCraftDetailLayer>({parent, priority}, bounds);
    // Writes to the labels at once, so they must have been built before this call.
    pane->setGearCraftData(material);
    return pane;
}

// Builds the widgets with empty texts and a zero cost. No material is set yet, so nothing here may
// read m_material; updateByData fills in the values.
bool GearCraftDetailLayer::init() {
    setTag(kTag);
    addOverview({.name = 0.051f, .amount = 0.0442f, .description = 0.0414f}, 0.53f);
    ui::button(this, "bg_button_2.png", tr("obtain_method"), {0.5f, 0.465f, 0.62f, 0.1f},
               [this] { obtainTouchCallback(); });
    addCosts();
    ui::button(this, "bg_button_2.png", tr("forge"), {0.5f, 0.1f}, 0.11f, [this] { forgeTouchCallback(); });
    return true;
}

void GearCraftDetailLayer::addCosts() {
    ui::image(this, "bg_text_18.png", {0.5f, 0.285f, 0.84f, 0.23f});
    ui::label(this, tr("forge_cost"), 0.0414f, {0.5f, 0.36f, 0.74f, 0.06f}, {.color = ui::kBrown});
    m_materialCount =
        ui::label(this, "", 0.036f, {0.5f, 0.295f, 0.72f, 0.06f}, {.color = ui::kBrown, .align = HAlign::Left});
    m_silverCost = CostSprite::create(Status::Silver, 0, HAlign::Left, PlusMode::WhenShort,
                                      {0.5f, 0.227f, 0.74f, 0.076f}, getPriority(), this);
}

// Needs a material. The count is not capped at the cost: 25 pieces at a cost of 10 read as
// "25/10".
void GearCraftDetailLayer::updateByData() {
    const GearCraft* craft = m_material->getGearCraft();
    const int amount = m_material->getAmount();
    showOverview(craft->getImageFileName(), craft->getName(), amount, craft->getDescription());
    m_materialCount->setString(
        ui::captioned("gear_craft", strFormat("%d/%d", amount, m_material->getForgeCraftCost())));
    m_silverCost->setNum(m_material->getForgeSilverCost());
}

GearCraftData* GearCraftDetailLayer::getGearCraftData() const {
    return m_material;
}

void GearCraftDetailLayer::setGearCraftData(GearCraftData* material) {
    m_material = material;
    updateByData();
}

// Checks the material alone. A lack of silver does not stop the request here; a reply that fails
// with NotEnough is answered in onForgeReply.
void GearCraftDetailLayer::forgeTouchCallback() {
    if (isTooLittle(m_material)) return toast("not_enough_gear_craft");
    sendRequest<ProtocolGearForge>(m_material->getGearCraft()->getId());
}

void GearCraftDetailLayer::obtainTouchCallback() {
    sendRequest<ProtocolQueryObtain>(RewardType::GearCraft, m_material->getGearCraft()->getId());
}

// The popup

GearForgePopupLayer::GearForgePopupLayer() {
    setTag(kTag);
    addSoundFile(kForgeSound);
}

void GearForgePopupLayer::initAsSubLayer() {
    StockPopupLayer::initAsSubLayer();
    addListPanel(tr("gear_craft"));
    m_tabs.addTo(this, getPanel(), [this](GearType type) { tabTouchCallback(type); });
    m_grid = ui::table<GearCraftTableView>(this, getGridBounds(), GearCraftTableView::kShape, this);
    // Comes last, because it fills and scrolls the grid and selects a tab, all of which must exist
    // by then.
    tabTouchCallback(GearType::All);
}

void GearForgePopupLayer::tabTouchCallback(GearType type) {
    // Set before fillGrid, which reads it to choose the materials.
    m_type = type;
    fillGrid();
    m_grid->scrollToTop();
    m_tabs.select(type);
}

// Leaves the scroll position to the caller: a change of tab goes back to the top, while
// updateByData asks for no scrolling.
void GearForgePopupLayer::fillGrid() {
    m_grid->setDataArray(Player::getInstance()->getGearCraftArrayByType(m_type));
}

void GearForgePopupLayer::updateByData() {
    fillGrid();
    if (!m_pane) return;
    // By its id, since a login replaces the records.
    showDetailLayer(Player::getInstance()->getGearCraftDataById(m_pane->getGearCraftData()->getGearCraft()->getId()));
}

// Keeps at most one pane. An open pane is refilled rather than rebuilt, and after closing, m_pane
// is null again, so updateByData skips it and the next touch creates a new one.
void GearForgePopupLayer::showDetailLayer(GearCraftData* material) {
    if (!material) {
        removeChild(std::exchange(m_pane, nullptr));
    } else if (m_pane) {
        m_pane->setGearCraftData(material);
    } else {
        m_pane = GearCraftDetailLayer::create(material, getPaneBounds(), getPriority(), this);
    }
}

// The base class has the first say. A forge reply is acted on but still returns false, whereas an
// obtain reply returns true even if it failed, in which case nothing is shown from here.
bool GearForgePopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (StockPopupLayer::onReceiveNetResponse(reply)) return true;
    if (const auto* forging = reply->as<ProtocolGearForge>()) onForgeReply(forging);
    const auto* obtain = reply->as<ProtocolQueryObtain>();
    if (obtain && obtain->succeeded()) onObtainReply(obtain);
    return obtain != nullptr;
}

void GearForgePopupLayer::onForgeReply(const ProtocolGearForge* reply) {
    if (reply->succeeded()) {
        Yk::sharedYk()->playSound(kForgeSound, false);
        // Refreshes before the result popup goes on top, so the refresh is asked for while this
        // popup is still the one in front.
        refreshScene();
        showNextPopupLayer(GearForgeResultPopupLayer::create(reply->getGearData()), PopupMode::OnTop);
    } else if (reply->failedWith(Reason::NotEnough)) {
        ValdruneMainLayer::showNotEnoughPrompt(reply->getNotEnoughStatus());
        refreshScene();
    } else if (reply->failedWith(Reason::Limit)) {
        ToastSprite::show(tr("too_many_gears", GameData::getInstance()->getGearMax()));
    }
}

void GearForgePopupLayer::onObtainReply(const ProtocolQueryObtain* reply) {
    CampaignData* levels = reply->getCampaignData();
    // With no level to list, a toast takes the place of the campaign popup.
    if (levels->getLevelDataArray().empty()) return toast("obtain_method_is_special");
    showNextPopupLayer(screens::createCampaignDetail(levels), PopupMode::StepAside);
}
