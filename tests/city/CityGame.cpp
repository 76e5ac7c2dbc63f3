#include "city/CityGame.h"

#include "city/BuildingSprite.h"
#include "city/MyCityBackgroundLayer.h"
#include "yk/ui/YkSlider.h"

BuildingSprite* findBuilding(const Game& game, BuildingId id) {
    for (Node* child : game.find<MyCityBackgroundContainer>()->getChildren())
        if (auto* building = dynamic_cast<BuildingSprite*>(child); building && building->getBuildingId() == id)
            return building;
    return nullptr;
}

void tapBuilding(Game& game, BuildingId id) {
    const Node* building = findBuilding(game, id);
    // Across the sky, where nothing else takes the drag, until the building is as near the middle as it gets.
    const Point sky = game.at(0.5f, 0.78f);
    const float offset = building->getWorldBoundingBox().centre().x - sky.x;
    if (std::abs(offset) > 0.2f * sky.x) game.drag(sky + Point(offset / 2, 0), sky - Point(offset / 2, 0));
    game.tapAt(building->getWorldBoundingBox().centre());
}

std::function<void(Game&)> opening(BuildingId building, std::vector<Target> taps) {
    return [=](Game& game) {
        tapBuilding(game, building);
        for (const Target& target : taps) game.tap(target);
    };
}

void slideTo(Game& game, float share) {
    const Rect track = game.find<YkSlider>()->getWorldBoundingBox();
    game.drag(game.locate("bar_thumb_0.png"), {track.x + share * track.width, track.centre().y});
}
