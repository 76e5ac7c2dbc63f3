/*
 * Lays out the player's portrait and facts above a grid of six gear slots. `init` builds the fixed
 * parts and empty labels, then calls `updateByData`, which fills them from the player and the
 * current hero and can be repeated. Each slot is a node of its own that reads the worn gear and
 * its lock state, and opens the gear list through the popup that holds the page. Renaming and
 * changing the portrait are left to other popups, which receive the price and limits from here.
 */
#include "items/profile/PlayerBasicPage.h"

#include "data/GameData.h"
#include "data/city/BuildingId.h"
#include "data/hero/Hero.h"
#include "data/items/GearData.h"
#include "data/social/Alliance.h"
#include "data/text/RandomNameCache.h"
#include "items/gear/GearPopupLayer.h"
#include "items/profile/SelectPortraitPopupLayer.h"
#include "protocol/Blocks.h"
#include "shell/Forms.h"
#include "shell/Requests.h"
#include "shell/popups/ChangeContentPopupLayer.h"
#include "shell/widgets/FramedIcon.h"
#include "shell/widgets/HeroFaceSprite.h"
#include "shell/widgets/ProgressBar.h"
#include "shell/widgets/ToastSprite.h"

namespace {

constexpr float kMargin = 0.07f;
constexpr float kButtonHeight = 0.08f;

/// By gear type.
constexpr const char* kEmptySlotImages[] = {"face_weapon.png", "face_armor.png",    "face_helmet.png",
                                            "face_boot.png",   "face_necklace.png", "face_ring.png"};

/// One of the hero's gear slots. A tap opens the gear of its type.
class GearFaceSprite final : public YkNode {
public:
    explicit GearFaceSprite(GearType type) : m_type(type) {}

    bool init() override {
        m_icon = FramedIcon::create("", ui::kFull, this);
        m_lock = ui::image(this, "tag_locked.png", ui::kFull);
        ui::imageButton(this, "bg_empty.png", ui::kFull, [this] { portraitTouchCallback(); });
        // Needs the icon and the lock, so it comes after both.
        updateByData();
        return true;
    }

    void updateByData() override {
        const auto slot = static_cast<size_t>(m_type);
        // An empty slot still has an entry in the array; it is the entry's gear that is null. The
        // gear type serves as index here and into the empty-slot images, so the two orders must
        // agree.
        const Ref<GearData> worn = ownPlayer()->getUsedGearDataArray()[slot];
        const Gear* gear = worn->getGear();
        m_icon->setImage(gear ? gear->getImageFileName() : kEmptySlotImages[slot]);
        m_icon->setFrameImage(gear ? worn->getFrameImageName() : FramedIcon::kPlainFrame);
        m_lock->setVisible(isLocked());
    }

private:
    int unlockLevel() const { return GearCache::getInstance()->getUnlockLevel(m_type); }
    // Depends on the Stronghold's level, not the hero's: with an unlock level of 10, a Stronghold
    // at 9 keeps the slot locked and one at 10 opens it.
    bool isLocked() const { return ownPlayer()->getBuildingLevel(BuildingId::Stronghold) < unlockLevel(); }

    void portraitTouchCallback() {
        if (isLocked()) return ToastSprite::show(tr("level_unlock_requirement_for_gear", unlockLevel()));
        // Relies on the slot being a direct child of the page, and the page of the popup. With
        // another node in between, the cast would give null and the tap would do nothing.
        if (auto* profile = dynamic_cast<YkPopupLayer*>(getParent()->getParent()))
            profile->showNextPopupLayer(GearPopupLayer::create({m_type}), PopupMode::StepAside);
    }

    GearType m_type;
    FramedIcon* m_icon = nullptr;
    Node* m_lock = nullptr;
};

std::string expText(const Hero& hero) {
    // At the top level the maximum is a marker, not an amount, and must not be printed.
    if (hero.getExpMax() == Hero::kNoNextLevel) return tr("max");
    return formatText("%lld/%lld", hero.getExp(), hero.getExpMax());
}

} // namespace

PlayerBasicPage* PlayerBasicPage::create(const Rect& bounds, int touchPriority, Node* parent) {
    return ui::add<PlayerBasicPage>({parent, touchPriority}, bounds);
}

bool PlayerBasicPage::init() {
    ui::titleBand(this, tr("liege"), {0.5f, 0.915f}, 0.08f);
    // Set before `addFacts`, which starts to the right of it, and kept because each update
    // rebuilds the face in the same place.
    m_faceBounds = ui::fromLeft(kMargin, 0.745f, ui::widthOf(this, "frame_face.png", 0.22f), 0.22f);
    ui::whiteButton(this, "bg_button_7.png", tr("reselect_portrait"), {m_faceBounds.x, 0.585f}, kButtonHeight,
                    [this] { reselectPortrait(); });
    addFacts(kMargin + m_faceBounds.width + 0.04f, 1 - kMargin);
    addGearSlots();
    updateByData();
    return true;
}

void PlayerBasicPage::addFacts(float left, float right) {
    constexpr float kNameY = 0.81f;
    const float width = right - left;
    const float buttonWidth = ui::widthOf(this, "bg_button_7.png", kButtonHeight);
    // Ends 0.01 short of the rename button, whose width is derived from its picture at the given
    // height.
    const Rect plate = ui::fromLeft(left, kNameY, width - buttonWidth - 0.01f, 0.075f);
    ui::image(this, "bg_text_10.png", plate);
    // Rectangles are placed by their centre, so taking 0.03 off the width leaves 0.015 on either
    // side. This lines the nickname up with the lines below, which are indented by 0.015.
    m_nickname = ui::label(this, "", 0.044f, {plate.x, plate.y, plate.width - 0.03f, plate.height},
                           {.align = HAlign::Left, .edge = ui::Edge::Shadow});
    ui::whiteButton(this, "bg_button_7.png", tr("rename"), {right - buttonWidth / 2, kNameY}, kButtonHeight,
                    [this] { renameTouchCallback(); });

    const auto addLine = [&](float y) {
        return ui::label(this, "", 0.038f, ui::fromLeft(left + 0.015f, y, width - 0.015f, 0.065f),
                         {.color = ui::kGold, .align = HAlign::Left});
    };
    m_level = addLine(0.73f);
    m_exp = ProgressBar::create(ui::fromLeft(left, 0.662f, width, 0.065f), this);
    m_troopSize = addLine(0.585f);
}

void PlayerBasicPage::addGearSlots() {
    const Rect band(0.5f, 0.5f, 1 - 2 * kMargin, 0.062f);
    ui::image(this, "bg_text_11.png", band);
    ui::label(this, tr("gear"), 0.04f, band);

    for (int slot = 0; slot < std::ssize(kEmptySlotImages); ++slot) {
        // Two rows of three, at a quarter, half and three quarters of the width: slot 4 has 4 % 3
        // = 1, so it stands at 0.5 in the lower row.
        const Point centre(0.25f * static_cast<float>(slot % 3 + 1), slot < 3 ? 0.358f : 0.148f);
        ui::add<GearFaceSprite>(this, ui::shapeOf(this, FramedIcon::kPlainFrame, centre, 0.198f),
                                static_cast<GearType>(slot));
    }
}

void PlayerBasicPage::updateByData() {
    YkNode::updateByData();
    Player* player = ownPlayer();
    Hero* hero = player->getCurrentHero();
    // The face is replaced, not updated, so the old one has to go first or they would pile up. It
    // is null on the first call, from `init`.
    if (m_face) m_face->removeFromParent();
    m_face = HeroFaceSprite::create(hero, m_faceBounds, getPriority(), this);

    m_nickname->setString(player->getNickName());
    // Without a current hero the level reads 0, and the experience bar is empty and has no text.
    m_level->setString(ui::captioned("level", hero ? hero->getLevel() : 0));
    m_exp->setPercentage(hero ? static_cast<float>(hero->getExpPercentage()) : 0);
    m_exp->setText(hero ? expText(*hero) : "");
    m_troopSize->setString(tr("my_troop_size", player->getFinalTroopSize()));
}

void PlayerBasicPage::renameTouchCallback() {
    const GameData* rules = GameData::getInstance();
    // The first change is free, and proposes a random name instead of the current one. From the
    // second on, the price from the game data applies.
    const int changes = ownPlayer()->getNicknameChangeTimes();
    showPopup(ChangeContentPopupLayer::create({
        .costStatus = Status::Gold,
        .costAmount = changes < 1 ? 0 : rules->getNicknameChangeCost(),
        .note = tr("rename"),
        .currentText = changes != 0 ? ownPlayer()->getNickName() : RandomNameCache::getInstance()->getRandomName(),
        .maxLength = rules->getNicknameLengthMax(),
        .purpose = ChangeContentPopupLayer::Purpose::OwnNickname,
    }));
}

void PlayerBasicPage::reselectPortrait() {
    const GameData* rules = GameData::getInstance();
    // The first change is free here too. The image format and the highest portrait number tell the
    // popup which pictures to offer.
    showPopup(SelectPortraitPopupLayer::create({
        .costCode = Status::Gold,
        .costAmount = ownPlayer()->getPortraitChangeTimes() < 1 ? 0 : rules->getPortraitChangeCost(),
        .note = tr("change_portrait"),
        .portraitMax = rules->getPortraitIdMax(),
        .imageNameFormat = "mface_%d.png",
        .frameImageName = FramedIcon::kPlainFrame,
        .purpose = PortraitPurpose::Player,
    }));
}
