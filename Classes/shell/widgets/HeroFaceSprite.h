#pragma once

#include "engine/widgets/MenuItem.h"
#include "yk/ui/YkNode.h"

class Hero;
class YkMenu;

/// A hero's portrait in its frame, behind bars while the hero is captive.
class HeroFaceSprite final : public YkNode {
public:
    /// Without a hero the frame is empty; without a callback it takes no taps.
    static HeroFaceSprite* create(Hero* hero, const Rect& bounds, int touchPriority, Node* parent,
                                  MenuCallback onTap = nullptr);
    HeroFaceSprite(Hero* hero, MenuCallback onTap);

    bool init() override;
    void updateByData() override;

    /// Flashes red, for damage.
    void showRedMask();

    Hero* getHero() const;
    /// Null if it takes no taps.
    YkMenu* getMenu() const { return m_menu; }

private:
    Ref<Hero> m_hero;
    MenuCallback m_onTap;
    YkMenu* m_menu = nullptr;
    Node* m_redMask = nullptr;
    Node* m_frame = nullptr;
    Node* m_prisonerFrame = nullptr;
};
