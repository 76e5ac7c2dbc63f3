/*
 * Supplies placeholders through conversion operators, so the type that the caller's context asks
 * for picks what gets built. The popup and the scene ignore the bounds and the parent, while the
 * other conversions build into them.
 */
#include "shell/NotYetBuilt.h"

#include "shell/Ui.h"
#include "yk/Yk.h"
#include "yk/ui/YkTableView.h"

namespace {

class EmptyPopup final : public ValdrunePopupLayer {
public:
    void initAsSubLayer() override {
        ValdrunePopupLayer::initAsSubLayer();
        ui::panel(this, ui::kPopupSkin, {0.5f, 0.5f, 0.5f, 0.4f});
        ui::label(this, tr("feature_not_available"), 0.045f, {0.5f, 0.5f, 0.45f, 0.3f});
        createCloseButton(0.5f, 0.4f);
    }
};

class EmptyScene final : public ValdruneMainLayer {
public:
    bool init() override {
        ValdruneMainLayer::init();
        ui::button({this, -1}, "bg_button_0.png", tr("ok"), {0.5f, 0.5f}, 0.1f,
                   [] { Yk::sharedYk()->replaceMainLayer(screens::createCity()); });
        return true;
    }
};

// The refresh does nothing, so a new message leaves the strip as it was.
class EmptyChatStrip final : public ChatStrip {
public:
    void refreshChatMessage(Chat*, bool) override {}
};

} // namespace

NotYetBuilt::operator ValdrunePopupLayer*() const {
    return makeTemporary<EmptyPopup>();
}

NotYetBuilt::operator ValdruneMainLayer*() const {
    return makeTemporary<EmptyScene>();
}

NotYetBuilt::operator YkNode*() const {
    return ui::addPassive<YkNode>(parent, bounds);
}

NotYetBuilt::operator OrderListPanel*() const {
    return ui::addPassive<OrderListPanel>(parent, bounds);
}

NotYetBuilt::operator ChatStrip*() const {
    return ui::addPassive<EmptyChatStrip>(parent, bounds);
}

// Needs a parent, which is dereferenced here, so the null default of `notYetBuilt` will not do.
// The table is laid out for one row in view and is given none.
NotYetBuilt::operator YkTableView*() const {
    auto* table = makeTemporary<YkTableView>();
    table->init(bounds, 1, parent);
    parent->addChild(table);
    return table;
}
