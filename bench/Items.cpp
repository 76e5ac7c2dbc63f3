// The game's own work in the inventory and the gear list, with few things and with very many.

#include "bench/Goals.h"
#include "bench/MeasuredGame.h"
#include "bench/Probe.h"

#include "data/items/Gear.h"
#include "data/items/Item.h"
#include "data/player/Player.h"
#include "engine/core/Text.h"
#include "shell/Requests.h"
#include "shell/Screens.h"

#include <algorithm>
#include <cmath>

namespace {

using Screen = ValdrunePopupLayer* (*)();

constexpr int kFirstItem = 10'000;

/// Replaces the item table with one of so many items, all on the first tab.
void defineItems(int count) {
    std::string xml = R"(<items gem_merge_cost="3" gem_level_max="4">)";
    for (int index = 0; index < count; ++index) {
        const int id = kFirstItem + index;
        xml +=
            strFormat(R"(<item id="%d" bg_image="bg_item_%d.png" tag_image="tag_item_1000.png" name_res_id="item_1000"
            description_res_id="item_1000_description" obtain_text_res_id="" type="currency" category="war"
            param="0" sub_param="0" duration="0"/>)",
                      id, 5001 + index % 3);
    }
    ItemCache::getInstance()->loadText(xml + "</items>");
}

/// Holds the first `count` of the `defined` items, and none of the others.
void holdItems(int count, int defined) {
    Wire inventory = Wire().i32(defined);
    for (int index = 0; index < defined; ++index)
        inventory.i32({kFirstItem + index, index < count ? 1 + 7 * index : 0});
    Player::getInstance()->decodeInventory(inventory.buffer());
}

void holdGear(Game& game, size_t count) {
    const auto& kinds = GearCache::getInstance()->getGearArray();
    for (size_t index = Player::getInstance()->getGearDataArray().size(); index < count; ++index) {
        game.server().run("gear", kinds[index % kinds.size()]->getId(), static_cast<int>(1 + index % 5));
    }
    game.settle();
}

/// The mean frame of a drag up the list and back.
double dragFrame(MeasuredGame& game) {
    constexpr int kFrames = 80;
    Point finger = game.at(0.6f, 0.22f);
    double sum = 0;
    game.press(finger);
    for (int frame = 0; frame < kFrames; ++frame) {
        finger.y += frame < kFrames / 2 ? 8 : -8;
        sum += game.measure(1, [&] { game.move(finger); }).front();
    }
    game.lift(finger);
    game.settle();
    return sum / kFrames;
}

struct Costs {
    double opening;
    double scrolling;
};

Costs costsOf(MeasuredGame& game, Screen screen, int drags = 7) {
    Costs costs{.opening = std::ranges::max(game.measure(30, [=] { showPopup(screen()); })), .scrolling = HUGE_VAL};
    for (int round = 0; round < drags; ++round) costs.scrolling = std::min(costs.scrolling, dragFrame(game));
    game.closeAllPopups();
    return costs;
}

enum Figure { InventoryOpening, InventoryScrolling, GearOpening, GearScrolling };

const Probe kItems("items", []() -> std::vector<double> {
    MeasuredGame game;
    holdGear(game, 20);
    const Costs fewPieces = costsOf(game, screens::createGearList);
    holdGear(game, 500);
    const Costs manyPieces = costsOf(game, screens::createGearList);

    // Few items and many in turns, so that each pair meets the same load on the machine; the median pair counts.
    const auto held = static_cast<int>(Player::getInstance()->getItemDataArray(ItemCategory::War).size());
    const int defined = 1000 - held;
    defineItems(defined);
    double opening = 0;
    std::vector<double> ratios;
    for (int round = 0; round < 5; ++round) {
        holdItems(20 - held, defined);
        const Costs fewItems = costsOf(game, screens::createInventory, 3);
        holdItems(defined, defined);
        const Costs manyItems = costsOf(game, screens::createInventory, 3);
        if (round == 0) opening = manyItems.opening; // the first, when nothing of it is cached
        ratios.push_back(manyItems.scrolling / fewItems.scrolling);
    }
    return {opening, median(ratios), manyPieces.opening, manyPieces.scrolling / fewPieces.scrolling};
});

const Goal kInventoryOpening("Opening the inventory with 1,000 items / a 60 Hz frame",
                             figureOf<kItems, InventoryOpening>, 1, Pick::Least);
const Goal kInventoryScrolling("Scrolling the inventory, 1,000 items / 20", figureOf<kItems, InventoryScrolling>, 1.2);
const Goal kGearOpening("Opening the gear list with 500 pieces / a 60 Hz frame", figureOf<kItems, GearOpening>, 1,
                        Pick::Least);
const Goal kGearScrolling("Scrolling the gear list, 500 pieces / 20", figureOf<kItems, GearScrolling>, 1.2);

} // namespace
