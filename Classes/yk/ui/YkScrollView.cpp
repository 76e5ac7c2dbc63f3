#include "yk/ui/YkScrollView.h"

#include "yk/util/Layout.h"

YkScrollView* YkScrollView::create(const Rect& rect, int touchPriority, Node* parent, Node* container, bool add) {
    auto* view = makeTemporary<YkScrollView>();
    const Rect box = Utils::Bounds2Rect(rect, parent);
    view->setViewSize(box.size());
    view->setPosition(box.origin() - box.size().centre());
    view->setPriority(touchPriority);
    if (add) parent->addChild(view);
    view->setContainer(container);
    return view;
}

void YkScrollView::setContainer(Node* container) {
    ScrollView::setContainer(container);
    getAheadOfContent();
}

Rect YkScrollView::getVisibleRegion() const {
    return Utils::getVisibleRegion(this);
}

void YkScrollView::onEnter() {
    ScrollView::onEnter();
    getAheadOfContent();
}

bool YkScrollView::onTouchBegan(const Touch& touch) {
    m_touchMoved = false;
    return ScrollView::onTouchBegan(touch);
}

void YkScrollView::onTouchMoved(const Touch& touch) {
    if (touch.hasLeftStart()) m_touchMoved = true;
    ScrollView::onTouchMoved(touch);
}

// Menus of the same priority swallow their touches; only as the later listener does the view see a drag that starts
// on a button.
void YkScrollView::getAheadOfContent() {
    if (isTouchEnabled()) listenForTouches(getPriority(), TouchMode::Share);
}
