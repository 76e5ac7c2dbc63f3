#include "city/CityGame.h"

#include "city/BuildingSprite.h"
#include "city/MyCityBackgroundLayer.h"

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
