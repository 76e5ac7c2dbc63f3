#pragma once

#include "data/campaign/CampaignData.h"
#include "yk/ui/YkNode.h"

class StarSprite;

/// A level's marker, over its stars and its name. A touch posts `Command::SelectLevel`.
class LevelSprite final : public YkNode {
public:
    static LevelSprite* create(LevelData* level, const Rect& bounds, int touchPriority, Node* parent);
    explicit LevelSprite(LevelData* level) : m_level(level) {}

    bool init() override;
    void updateByData() override;

    LevelData* getLevelData() const { return m_level; }
    /// A newer record of the same level, which shows at the next refresh.
    void setLevelData(LevelData* level) { m_level = level; }
    void setSelected(bool isSelected);

private:
    const char* getImage() const;
    void touchCallback();

    Ref<LevelData> m_level;
    bool m_isSelected = false;
    Node* m_picture = nullptr;
    StarSprite* m_stars = nullptr;
};
