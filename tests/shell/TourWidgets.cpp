/*
 * Shows the shared widgets, the help pages and the feature banners as stops of a tour. The small
 * widgets have no screen to themselves, so a popup made for this purpose gathers them on one
 * panel, filled with fixed sample data. The other stops open real popups and, where something
 * moves, let enough time pass for it to come to rest. Positions and sizes are given as fractions
 * of the parent, so the layout follows the size of the window.
 */
#include "data/items/Item.h"
#include "data/player/Player.h"
#include "data/player/Reward.h"
#include "data/player/Status.h"
#include "data/progress/FeatureUnlock.h"
#include "data/social/Alliance.h"
#include "data/social/ReconResult.h"
#include "shell/Panels.h"
#include "shell/Requests.h"
#include "shell/ValdrunePopupLayer.h"
#include "shell/help/FeatureTipLayer.h"
#include "shell/help/FeatureUnlockPopupLayer.h"
#include "shell/help/HelpGroupListPopupLayer.h"
#include "shell/help/HelpPopupLayer.h"
#include "shell/widgets/AllianceFaceSprite.h"
#include "shell/widgets/AmountSprite.h"
#include "shell/widgets/CostSprite.h"
#include "shell/widgets/FramedIcon.h"
#include "shell/widgets/PlayerSprite.h"
#include "shell/widgets/ProgressBar.h"
#include "shell/widgets/ReconUnitSprite.h"
#include "shell/widgets/RewardLineSprite.h"
#include "shell/widgets/StarSprite.h"
#include "shell/widgets/TabGroup.h"
#include "shell/widgets/TextPopupLayer.h"
#include "support/Tour.h"
#include "yk/ui/YkSlider.h"

namespace {

/// One of each of the small widgets.
class Sampler final : public ValdrunePopupLayer {
public:
    // Names the emblem's image while the popup is being constructed, ahead of initAsSubLayer,
    // which creates the alliance's face with portrait 1.
    Sampler() { addUsedImageName("face_alliance_1.png"); }

    void initAsSubLayer() override {
        // The base class sets up the layer first; the panel, tabs and widgets are then placed on
        // top of it.
        ValdrunePopupLayer::initAsSubLayer();
        const float width = ui::titledPanel(this, tr("detail"), 0.85f);
        // The callback selects the tapped tab itself. It runs long after this method has returned,
        // which is why the group is a member and the callback captures this.
        m_tabs.addColumn(this, width, {tr("self_troop"), tr("enemy_troop")}, [this](int tab) { m_tabs.select(tab); });
        m_tabs.select(0);
        addCards();
        addAmounts();
        ui::optionButtons(this, width, 0.25f, {{"reinforce", {}}, {"add_contact", {}}, {"back", {}}});
    }

private:
    void addCards() {
        PlayerSprite::create(Player::getInstance(), {0.42f, 0.74f, 0.5f, 0.18f}, getPriority(), this);

        const auto alliance = makeRef<Alliance>();
        alliance->setPortraitId(1);
        const Rect emblem = ui::shapeOf(this, FramedIcon::kPlainFrame, {0.75f, 0.74f}, 0.15f);
        AllianceFaceSprite::create(alliance, emblem, getPriority(), this);

        const auto unit = makeRef<TroopMarchUnit>();
        // The unit is filled by decoding a message, as if it came from the server. The values must
        // therefore stand in the order and width that decode reads: a 64-bit number, the name,
        // then two 32-bit numbers.
        unit->decode(Wire().i64(7).str("Aldric").i32(201).i32(1250).buffer());
        ReconUnitSprite::create(unit, true, {0.3f, 0.57f, 0.24f, 0.14f}, this)->setTextColor(colors::kWhite);

        auto* rewards = RewardLineSprite::create({0.63f, 0.57f, 0.4f, 0.1f}, getPriority(), this);
        rewards->setTextColor(ui::kSand);
        // One reward of each kind, a resource, an item and a piece of gear, so that a single line
        // shows how the three look side by side.
        rewards->setRewardArray({makeRef<RewardResource>(Status::Food, 1500),
                                 makeRef<RewardItem>(ItemCache::getInstance()->getItem(3900), 2),
                                 makeRef<RewardGear>(10, 3)});
    }

    void addAmounts() {
        // With WhenShort the plus button appears only if the player has less than the 9000 gold
        // asked for.
        CostSprite::create(Status::Gold, 9000, HAlign::Left, PlusMode::WhenShort, {0.3f, 0.45f, 0.24f, 0.06f},
                           getPriority(), this);
        AmountSprite::create(1500, true, true, ui::kWhiteDigits, {0.52f, 0.45f, 0.14f, 0.04f}, this, HAlign::Center);
        // Two of three stars are lit, and the bar below stands at 15 of 20, three quarters full,
        // so both the filled and the empty part of each can be seen.
        StarSprite::create(2, 3, true, {0.72f, 0.45f, 0.16f, 0.07f}, this, HAlign::Center);
        ProgressBar::create({0.33f, 0.36f, 0.3f, 0.06f}, this)->setProgress(15, 20);
        ui::amountSlider(this, {0.67f, 0.36f, 0.28f, 0.05f})->setValue(0.4f);
    }

    TabGroup m_tabs;
};

// Settles after showing, so that a stop does not end while the popup is still on its way in.
void show(Game& game, YkPopupLayer* popup) {
    showPopup(popup);
    game.settle();
}

const Tour kTour("widgets",
                 {
                     {"sampler", [](Game& game) { show(game, makeTemporary<Sampler>()); }},
                     {"text",
                      [](Game& game) {
                          show(game, TextPopupLayer::create(tr("guide_welcome") + "\n\n" + tr("guide_world")));
                      }},
                     {"help_index", [](Game& game) { show(game, HelpGroupListPopupLayer::create()); }},
                     {"help_group",
                      [](Game& game) {
                          // The group is reached by a tap in the index, so the index has to be
                          // shown and settled first.
                          show(game, HelpGroupListPopupLayer::create());
                          game.tap("help_group_city");
                      }},
                     {"help_page", [](Game& game) { show(game, HelpPopupLayer::create("combat_level.hlp")); }},
                     {"tip",
                      [](Game& game) {
                          // Not handed to show, unlike the popups: creating the tip is enough to
                          // put it on the screen. It gets 600 ms before the tap in the middle of
                          // the screen.
                          FeatureTipLayer::create(1);
                          game.advance(600ms);
                          game.tapAt(game.at(0.5f, 0.5f));
                      }},
                     {"unlock_banner",
                      [](Game& game) {
                          const auto* features = FeatureUnlockCache::getInstance();
                          show(game, FeatureUnlockPopupLayer::create(features->getLevel(BuildingId::Stronghold, 3)));
                          // Showing the banner only starts its animation; the two seconds let it
                          // play out before the stop is reached.
                          game.advance(2s);
                      }},
                     {"unlock_banner_over_popup",
                      [](Game& game) {
                          // The text popup goes first, so that the banner comes to lie over it.
                          // The order of the two calls is what sets this stop apart from the one
                          // before.
                          show(game, TextPopupLayer::create(tr("guide_welcome") + "\n\n" + tr("guide_world")));
                          const auto* features = FeatureUnlockCache::getInstance();
                          show(game, FeatureUnlockPopupLayer::create(features->getLevel(BuildingId::Stronghold, 2)));
                          game.advance(2s);
                      }},
                 });

} // namespace
