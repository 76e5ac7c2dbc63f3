/*
 * Shows the units of an army in a scroll view, two to a row, with the reinforcements under a title
 * of their own. The container keeps a running lower edge in m_bottom; each section moves it down,
 * and the final height is taken from it.
 */
#include "worldmap/ArmyDetailPopupLayer.h"

#include "shell/Panels.h"
#include "shell/Rows.h"
#include "shell/widgets/ReconUnitSprite.h"

namespace {

/// Laid out from the top down in fractions of the view, and then made as high as it has turned out.
class ArmyDetailContainer final : public YkNode {
public:
    using Units = ArmyDetailPopupLayer::Units;

    static ArmyDetailContainer* create(const Units& own, const Units& reinforcements, const Rect& bounds,
                                       Node* parent) {
        auto* container = makeTemporary<ArmyDetailContainer>();
        Utils::setFrame(bounds, container, parent);
        container->addSection("self_troop", own, false);
        // An army without reinforcements gets no second title.
        if (!reinforcements.empty()) container->addSection("reinforcement", reinforcements, true);
        // This comes last because m_bottom is final only when both sections are laid out.
        container->growToFit();
        return container;
    }

private:
    void addSection(const char* titleKey, const Units& units, bool showsNames) {
        constexpr float kBand = 0.1f;
        constexpr float kRowStep = 0.23f;
        ui::titleBand(this, tr(titleKey), {0.5f, m_bottom - kBand / 2}, kBand);
        m_bottom -= kBand + 0.01f;

        // Only an even index opens a new row. From 0.98 the title band leaves m_bottom at 0.87;
        // units 0 and 1 then share the centre 0.755 with m_bottom at 0.64, and unit 2 moves it on
        // to 0.41.
        for (size_t index = 0; index < units.size(); ++index) {
            const bool isLeft = index % 2 == 0;
            if (isLeft) m_bottom -= kRowStep;
            const Rect bounds{isLeft ? 0.2f : 0.6f, m_bottom + kRowStep / 2, 0.4f, 0.22f};
            ReconUnitSprite::create(units[index], showsNames, bounds, this)->setTextColor(colors::kWhite);
        }
    }

    void growToFit() { rows::growDownTo(this, m_bottom); }

    float m_bottom = 0.98f;
};

} // namespace

ArmyDetailPopupLayer::ArmyDetailPopupLayer(Units own, Units reinforcements)
    : m_own(std::move(own)), m_reinforcements(std::move(reinforcements)) {
    setAnimationType(PopupAnimation::Pop);
}

void ArmyDetailPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const Rect view{0.5f, 0.5f, 0.9f * ui::plainPanel(this, 0.8f, 0.8f), 0.72f};
    ui::scrollView(this, view, ArmyDetailContainer::create(m_own, m_reinforcements, view, this));
}
