#pragma once

#include "yk/ui/YkNode.h"
#include "yk/ui/YkPopupLayer.h"

#include <optional>

class FeatureTip;
class FeatureTipGroup;

/// The tutorial's overlay: a guide who says the tips of one group, a tap for each. It swallows every tap but the last,
/// which also works the control that the guide points at. It stands above the popups shown before it, and below those
/// shown after it.
class FeatureTipLayer final : public YkNode, public YkStackedOverlay {
public:
    static constexpr int kTag = 7900000;

    /// Covers the current main layer, and records the group as shown. Null if there is nothing to show.
    static FeatureTipLayer* create(int groupId);
    /// Shows the first group that is due on the screen with that tag. `param` is the building or item it is about.
    static void showIfDue(int layerId, int param = -1);

    explicit FeatureTipLayer(FeatureTipGroup* group);

    bool init() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void updateByData() override;

private:
    void screenTouchCallback();
    void showNextTip();
    void showSpeech(const FeatureTip& tip);
    void showPointer(Point place);
    void hidePointer();

    Ref<FeatureTipGroup> m_group;
    size_t m_index = 0;
    int64_t m_tapGuardTime;
    Node* m_speech = nullptr;
    Node* m_pointer = nullptr;
    std::optional<Point> m_pointerPlace;
};
