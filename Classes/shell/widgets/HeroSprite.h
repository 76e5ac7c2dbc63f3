#pragma once

#include "yk/ui/YkNode.h"

class HeroFaceSprite;
class YkLabelAtlas;
class YkLabelTTF;
class YkProgressTimerEx;

/// The HUD's hero panel: the player's portrait, power, level and VIP level, and a sign while skill points are unspent.
class HeroSprite final : public YkNode {
public:
    static HeroSprite* create(const Rect& bounds, int touchPriority, Node* parent);

    /// Opens the player's page, or asks who holds the hero; a panel on stage opens the page for the answer.
    static void open();

    bool init() override;
    void updateByData() override;
    void updateByDataPeriod() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;

private:
    void addLevelBar();
    void addVipBlock();
    void addSkillPointSign();
    void refreshPower();
    void showSkillPointSign(bool isShown);
    void faceTouchCallback() { open(); }
    void vipTouchCallback();

    Rect m_faceBounds;
    HeroFaceSprite* m_face = nullptr;
    YkLabelTTF* m_power = nullptr;
    YkLabelTTF* m_level = nullptr;
    YkProgressTimerEx* m_exp = nullptr;
    YkLabelAtlas* m_vipLevel = nullptr;
    Node* m_skillPointGlow = nullptr;
    Node* m_skillPointSign = nullptr;
};
