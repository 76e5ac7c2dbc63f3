#pragma once
/// The popups that explain what is on the board and what the player has. A touch anywhere closes them.

#include "data/campaign/LevelCombatData.h"
#include "shell/ValdrunePopupLayer.h"

class LevelCombatDetailPopupLayer : public ValdrunePopupLayer {
public:
    LevelCombatDetailPopupLayer();

    void initAsSubLayer() override;

protected:
    void addTitleStrip(const char* key, float y);
    void addLongTouchHint();

private:
    void touchCallback() { leave(); }
};

/// A picture and a text, for everything but an enemy.
class LevelCombatItemDetailPopupLayer final : public LevelCombatDetailPopupLayer {
public:
    static LevelCombatItemDetailPopupLayer* create(const std::string& image, const std::string& text) {
        return makeTemporary<LevelCombatItemDetailPopupLayer>(image, text);
    }
    LevelCombatItemDetailPopupLayer(std::string image, std::string text)
        : m_image(std::move(image)), m_text(std::move(text)) {}

    void initAsSubLayer() override;

private:
    std::string m_image;
    std::string m_text;
};

class LevelCombatEnemyDetailPopupLayer final : public LevelCombatDetailPopupLayer {
public:
    static LevelCombatEnemyDetailPopupLayer* create(CampaignEnemyData* enemy) {
        return makeTemporary<LevelCombatEnemyDetailPopupLayer>(enemy);
    }
    explicit LevelCombatEnemyDetailPopupLayer(CampaignEnemyData* enemy) : m_enemy(enemy) {}

    void initAsSubLayer() override;

private:
    void addSummary();

    Ref<CampaignEnemyData> m_enemy;
};

/// The loot so far, and the player's skills.
class LevelCombatPlayerInfoPopupLayer final : public LevelCombatDetailPopupLayer {
public:
    static LevelCombatPlayerInfoPopupLayer* create(LevelCombatData* run) {
        return makeTemporary<LevelCombatPlayerInfoPopupLayer>(run);
    }
    explicit LevelCombatPlayerInfoPopupLayer(LevelCombatData* run);

    void initAsSubLayer() override;

private:
    Ref<LevelCombatData> m_run;
};
