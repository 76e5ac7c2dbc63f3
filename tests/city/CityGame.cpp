/*
 * Turns a building's id into a touch on the screen, for tests that start from the city. The
 * building is looked up among the background's children, dragged towards the middle, freed from
 * the order list if that covers it, and tapped where it then lies.
 */
#include "city/CityGame.h"

#include "city/BuildingSprite.h"
#include "city/MyCityBackgroundLayer.h"
#include "city/PendingOrderLayer.h"
#include "yk/ui/YkSlider.h"

// Null if no direct child of the background has this id.
BuildingSprite* findBuilding(const Game& game, BuildingId id) {
    for (Node* child : game.find<MyCityBackgroundContainer>()->getChildren())
        if (auto* building = dynamic_cast<BuildingSprite*>(child); building && building->getBuildingId() == id)
            return building;
    return nullptr;
}

void tapBuilding(Game& game, BuildingId id) {
    const Node* building = findBuilding(game, id);
    // A function, because the drag moves the building and its place must be read again.
    const auto middle = [&] { return building->getWorldBoundingBox().centre(); };
    // Below the order list and clear of the buttons, until the building is as near the middle as it gets.
    const Point grip = game.at(0.5f, 0.27f);
    // A building 400 to the right is dragged from 200 right of the grip to 200 left of it.
    const Point half((middle().x - grip.x) / 2, 0);
    if (std::abs(half.x) > 0.1f * grip.x) game.drag(grip + half, grip - half);

    const Node* orders = game.find<PendingOrderLayer>();
    if (orders && orders->getWorldBoundingBox().contains(middle())) {
        game.tap("button_wait.png");
        game.advance(300ms);
    }
    game.tapAt(middle());
}

std::function<void(Game&)> opening(BuildingId building, std::vector<Target> taps) {
    // Captured by copy, as the step runs after the arguments are gone.
    return [=](Game& game) {
        tapBuilding(game, building);
        for (const Target& target : taps) game.tap(target);
    };
}

void slideTo(Game& game, float share) {
    const Rect track = game.find<YkSlider>()->getWorldBoundingBox();
    game.drag(game.locate("bar_thumb_0.png"), {track.x + share * track.width, track.centre().y});
}
