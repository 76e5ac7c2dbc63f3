#pragma once
/// A scroll view laid out in fractions of its parent. It shares its touches with the buttons inside it.

#include "engine/widgets/ScrollView.h"

class YkScrollView : public ScrollView {
public:
    /// The container may be null and set later. The view scrolls both ways until it is given a direction.
    static YkScrollView* create(const Rect& rect, int touchPriority, Node* parent, Node* container, bool add = true);

    void setContainer(Node* container) override;

    int getPriority() const { return getTouchPriority(); }
    void setPriority(int priority) { setTouchPriority(priority); }
    /// Whether the present or last touch was a drag.
    bool getIsTouchMoved() const { return m_touchMoved; }
    /// For YkMenu::setVisibleRegion, so that buttons scrolled out of sight do not react.
    Rect getVisibleRegion() const;

    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    void getAheadOfContent();

    bool m_touchMoved = false;
};
