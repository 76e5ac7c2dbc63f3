/*
 * Lays a red picture over the whole scene that fades out and in without end, a second each way.
 * Each refresh switches it by the player's enemy army flag, and without a player it is off.
 */
#include "shell/widgets/AttackWarning.h"

#include "data/player/Player.h"
#include "engine/scene/Actions.h"
#include "shell/Panels.h"

AttackWarning* AttackWarning::create(Node* scene) {
    return ui::addPassive<AttackWarning>(scene, ui::kFull);
}

bool AttackWarning::init() {
    ui::image(this, "bg_red.png")->runAction(act::forever(act::sequence({act::fadeOut(1), act::fadeIn(1)})));
    updateByData();
    return true;
}

void AttackWarning::updateByData() {
    const Player* player = Player::getInstance();
    ui::setAnimating(this, player && player->getHasEnemyArmy());
}
