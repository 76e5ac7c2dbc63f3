/*
 * Offers up to six rally durations in two rows of three and opens the troop selection for the one
 * tapped. Each item picks its picture and text from a duration in milliseconds and covers itself
 * with a touch area. What goes on to the next popup is the index in the list from GameData, not
 * the duration, so the order of that list matters.
 */
#include "worldmap/RallyOptionPopupLayer.h"

#include "data/GameData.h"
#include "engine/core/Clock.h"
#include "shell/Panels.h"
#include "shell/widgets/FramedIcon.h"
#include "worldmap/AttackPreparePopupLayer.h"
#include "worldmap/MapPictures.h"

namespace {

constexpr int kColumns = 3;
constexpr int kOptionCount = 6;

/// One duration, as a picture and a text.
class RallyOptionItemSprite final : public YkNode {
public:
    RallyOptionItemSprite(int64_t duration, MenuCallback onTap) : m_duration(duration), m_onTap(std::move(onTap)) {}

    bool init() override {
        // Zero means no rally. Other durations are shown in whole units: 28,800,000 gives 8 hours,
        // 300,000 gives 5 minutes.
        if (m_duration == 0) {
            show("bg_rally_duration_none.png", tr("attack_immediately"));
        } else if (m_duration >= kMillisPerHour) {
            show("bg_rally_duration_hour.png", rallyText(m_duration / kMillisPerHour, "hour"));
        } else {
            show("bg_rally_duration_minute.png", rallyText(m_duration / kMillisPerMinute, "minute"));
        }
        addTouchArea(this, m_onTap);
        return true;
    }

private:
    static std::string rallyText(int64_t count, const char* unitKey) {
        return formatText("%s %s", tr("rally"), formatText("%lld %s", count, tr(unitKey)));
    }

    void show(const char* image, const std::string& text) {
        FramedIcon::create(image, Point(0.5f, 0.62f), 0.72f, this);
        ui::label(this, text, 0.14f, {0.5f, 0.13f, 1, 0.24f});
    }

    int64_t m_duration;
    MenuCallback m_onTap;
};

} // namespace

void RallyOptionPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float itemWidth = 0.88f * ui::titledPanel(this, tr("rally_duration"), 0.7f, 0.8f) / kColumns;

    const std::vector<int64_t>& durations = GameData::getInstance()->getWarRallyDuration();
    // A shorter list leaves places empty. Index 5 falls in column 2, so it sits one step right of
    // the centre, in the lower row at 0.32.
    for (int index = 0; index < kOptionCount && index < std::ssize(durations); ++index) {
        const float x = 0.5f + static_cast<float>(index % kColumns - 1) * (itemWidth + 0.01f);
        const float y = index < kColumns ? 0.6f : 0.32f;
        ui::add<RallyOptionItemSprite>(this, {x, y, itemWidth, 0.27f}, durations[index],
                                       [this, index] { itemTouchCallback(index); });
    }
}

void RallyOptionPopupLayer::itemTouchCallback(int index) {
    showNextPopupLayer(AttackPreparePopupLayer::create(m_purpose, m_attachment, index), PopupMode::HandOver);
}
