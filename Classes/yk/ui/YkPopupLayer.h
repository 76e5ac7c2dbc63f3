#pragma once

#include "yk/ui/YkLayer.h"

/// How a popup makes way for the next one.
enum class PopupMode {
    OnTop = 0,     ///< it stays open beneath
    HandOver = 1,  ///< it closes first
    StepAside = 2, ///< it hides, and comes back when the next one closes
};

/// Where a popup stands among those shown before and after it.
enum class PopupStacking {
    InTurn,     ///< above those shown before it, below those shown after it
    OnTop,      ///< above every popup in turn, whenever shown
    AboveOnTop, ///< above those on top as well
};

/// A node of the main layer other than a popup that takes its z-order from the popups' counter, so that whatever is
/// shown after it, a popup and its backdrop alike, stands above it.
class YkStackedOverlay {
public:
    virtual ~YkStackedOverlay() = default;
};

/// A layer above the current main layer that takes every touch its own widgets leave. Popups stack in the order of
/// showing. The base has no animations, so it takes a subclass to finish a hand-over.
class YkPopupLayer : public YkLayer {
public:
    static constexpr int kZOrderStep = 10;
    /// Above every popup that does not stay on top. Those that do stack from here, the later above the earlier.
    static constexpr int kOnTopZOrder = 1'000'000;
    static constexpr int kAboveOnTopZOrder = 2'000'000;
    /// Where the main layer's overlays begin that stand above the popups in turn, and below those on top.
    static constexpr int kOverlayZOrder = 900'000;

    /// A plain popup, already shown.
    static YkPopupLayer* create();

    /// Puts the popup on top of the current main layer. A subclass calls this, then builds its content.
    void initAsSubLayer() override;
    /// `initAsSubLayer`, then the enter animation.
    void show();
    void onExit() override;

    /// `next` may be null, which with `HandOver` just closes the popup.
    void showNextPopupLayer(YkPopupLayer* next, PopupMode mode);
    virtual void enterAnimation(bool /*isReentry*/) {}
    /// Must end with `nextPopupLayerEnter(false)`.
    virtual void exitAnimation(PopupMode /*mode*/) {}
    /// Brings back the popup that stepped aside for this one, or else shows the one that this one makes way for.
    void nextPopupLayerEnter(bool isReentry);

    /// Before the popup is shown: it stays above the popups shown after it, such as a spinner, so that a question
    /// that must always be answerable can be. Of two such popups, the one shown later stands above, unless the
    /// earlier one stays above those too.
    void setStacking(PopupStacking stacking) { m_stacking = stacking; }
    PopupStacking getStacking() const { return m_stacking; }
    bool getStaysOnTop() const { return m_stacking != PopupStacking::InTurn; }

    bool getIsShowBg() const { return m_showsBackdrop; }
    /// Before the popup is shown.
    void setIsShowBg(bool show) { m_showsBackdrop = show; }
    /// The dark layer behind the popup, a sibling of it that covers the whole window; null if there is none.
    ColorLayer* getBackdrop() const { return m_backdrop; }

    YkPopupLayer* getPrevPopupLayer() const { return m_previous; }
    void setPrevPopupLayer(YkPopupLayer* popup) { m_previous = popup; }

    /// The touch priority of the popup and of the widgets in it.
    int getPriority() const { return getTouchPriority(); }

private:
    void removeBackdrop();

    bool m_showsBackdrop = true;
    PopupStacking m_stacking = PopupStacking::InTurn;
    Ref<ColorLayer> m_backdrop;
    Ref<YkPopupLayer> m_previous;
    Ref<YkPopupLayer> m_next;
};
