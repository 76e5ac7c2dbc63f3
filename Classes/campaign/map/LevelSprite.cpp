/*
 * Draws one level's marker and reports a touch on it as a command, leaving the selection to the
 * receiver. The picture follows from two flags, unlocked and selected, and is replaced at each
 * refresh.
 */
#include "campaign/map/LevelSprite.h"

#include "shell/Requests.h"
#include "shell/Screens.h"
#include "shell/Ui.h"
#include "shell/widgets/StarSprite.h"

LevelSprite* LevelSprite::create(LevelData* level, const Rect& bounds, int touchPriority, Node* parent) {
    return ui::add<LevelSprite>({parent, touchPriority}, bounds, level);
}

bool LevelSprite::init() {
    m_stars = StarSprite::create(0, Level::kStarsMax, true, {0.5f, -0.15f, 1.5f, 0.45f}, this, HAlign::Center);
    ui::label(this, m_level->getLevel()->getName(), 0.26f, {0.5f, -0.45f, 2, 0.3f});
    ui::imageButton(this, "bg_empty.png", ui::kFull, [this] { touchCallback(); });
    updateByData();
    return true;
}

void LevelSprite::updateByData() {
    // There is no picture yet on the first call, which comes from init.
    if (m_picture) m_picture->removeFromParent();
    m_picture = ui::image(this, getImage());
    m_stars->setStarCount(m_level->getClearRank());
}

const char* LevelSprite::getImage() const {
    if (m_level->getIsUnlocked()) return m_isSelected ? "tag_level_light.png" : "tag_level.png";
    return m_isSelected ? "tag_level_gray_light.png" : "tag_level_gray.png";
}

void LevelSprite::setSelected(bool isSelected) {
    m_isSelected = isSelected;
    // Redraws even if the flag is unchanged, so a record given to setLevelData shows up here too.
    updateByData();
}

void LevelSprite::touchCallback() {
    postCommand(Command::SelectLevel, m_level);
}
