/*
 * Presents a new or improved piece of gear, laying out picture, name and text lines from the top
 * down. A running height places the OK button below the last line, however many bonuses there are.
 */
#include "items/gear/GearResultPopupLayer.h"

#include "data/campaign/CampaignSkillCache.h"
#include "data/items/GearData.h"
#include "items/gear/GearSelectPopupLayer.h"
#include "shell/Panels.h"
#include "shell/Requests.h"
#include "shell/widgets/FramedIcon.h"

namespace {

constexpr const char* kShine = "shine_orange.png";
constexpr Point kPicturePlace{0.5f, 0.66f};
constexpr float kLineStep = 0.048f;

} // namespace

GearResultPopupLayer::GearResultPopupLayer(GearData* gear) : m_gear(gear) {
    setAnimationType(PopupAnimation::None);
    addUsedImageName(kShine);
}

void GearResultPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const Gear* definition = m_gear->getGear();
    ui::spin(ui::icon(this, kShine, kPicturePlace, 0.4f), 10);
    // A piece without a definition gets an empty picture name, but its frame and full name are
    // still shown.
    FramedIcon::create(definition ? definition->getImageFileName() : "", kPicturePlace, 0.16f, this)
        ->setFrameImage(m_gear->getFrameImageName());
    ui::label(this, m_gear->getFullName(), 0.048f, {0.5f, 0.818f, 0, 0.06f});

    // Height of the next free line. Two effects take 0.556 and 0.508, a rune 0.46, which leaves y
    // at 0.412 and the button at 0.342.
    float y = 0.556f;
    if (definition) {
        addLine(strFormat("Lv %d", definition->getLevel()), 0.764f, ui::kCream);
        for (int index = 0; index < std::ssize(definition->getGearEffectArray()); ++index, y -= kLineStep) {
            addLine(m_gear->getEffectText(index), y, colors::kWhite);
        }
    }
    if (const CampaignSkill* rune = m_gear->getCampaignSkill()) {
        addLine(rune->getFinalDescription(), y, ui::kCream);
        y -= kLineStep;
    }
    ui::button(this, "bg_button_1.png", tr("ok"), {0.5f, y - 0.07f}, 0.12f, [this] { okTouchCallback(); });
}

void GearResultPopupLayer::addLine(const std::string& text, float y, Color color) {
    ui::label(this, text, 0.0384f, {0.5f, y, 0.94f, 0.06f}, {.color = color});
}

// Posts the tag on which GearSelectPopupLayer closes itself and refreshes the scene, the same one
// that the notice of a failed attempt carries.
void GearEnhanceResultPopupLayer::okTouchCallback() {
    postCommand(GearSelectPopupLayer::kTagOutcomeSeen);
    leave();
}
