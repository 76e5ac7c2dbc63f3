/*
 * Shows a two-column, scrolling list of figures for one stock or for the troops. The status given
 * at creation picks a title, a help page and a list of status codes; the container turns the codes
 * into empty labels and keeps each label beside its code. The text comes later: a refresh of the
 * popup goes to the container, which reads the own player's figures again and rewrites the labels.
 * The container must therefore exist before the first refresh.
 */
#include "city/MyCityStrongholdDetailPopupLayer.h"

#include "city/CityUi.h"
#include "shell/Rows.h"

namespace {

// Marks a cell that stays empty. It still counts as a place, so the cells after it keep their
// columns.
constexpr int kBlank = Status::Unknown;

struct Breakdown {
    const char* titleKey;
    const char* helpFile;
    /// Status codes, two to a row.
    std::vector<int> cells;
};

// Builds the table afresh at each call. A status without a case of its own gets the troop table.
Breakdown breakdownOf(int status) {
    using namespace Status;
    switch (status) {
    case Food:
        return {"food",
                "food.hlp",
                {FoodIncome, FoodUpkeep, FoodOwned, FoodCapacity, FoodWorkerProduction, FoodVipBonus, FoodHeroBonus,
                 FoodItemBonus, FoodResearchBonus, FoodPrestigeBonus, FoodTitleBonus}};
    case Silver:
        return {"silver",
                "silver.hlp",
                {SilverIncome, SilverWorkerProduction, SilverOwned, SilverCapacity, SilverVipBonus, SilverHeroBonus,
                 SilverItemBonus, SilverResearchBonus, SilverTitleBonus}};
    case Ore:
        return {"ore",
                "ore.hlp",
                {OreIncome, OreWorkerProduction, OreOwned, OreCapacity, OreVipBonus, OreHeroBonus, OreItemBonus,
                 OreResearchBonus, OreTitleBonus}};
    case Militia:
        return {"militia",
                "militia.hlp",
                {MilitiaIncome, MilitiaWorkerProduction, MilitiaOwned, MilitiaCapacity, MilitiaVipBonus,
                 MilitiaHeroBonus, MilitiaItemBonus, MilitiaResearchBonus, MilitiaPrestigeBonus, MilitiaTitleBonus}};
    default:
        // The blanks start the combat bonuses on a row of their own, each attack beside its defence.
        return {"troop",
                "troop_size.hlp",
                {TotalTroop,  FinalTroopSize, TotalTroopLoad,  TotalTrap,     TrapCapacity,  StationedTroop,
                 Wounded,     TotalDispatch,  TroopMarchCount, kBlank,        kBlank,        kBlank,
                 MageAttack,  MageDefence,    RangedAttack,    RangedDefence, WarriorAttack, WarriorDefence,
                 SiegeAttack, SiegeDefence,   TrapAttack,      TrapDefence,   TroopAttack,   TroopDefence,
                 TroopHealth, TroopSpeed,     TroopLoad,       GatherSpeed,   BuildTime,     ResearchTime}};
    }
}

/// Ten rows fill the size that it is given; with more it grows.
class MyCityStrongholdDetailContainer final : public YkNode {
public:
    MyCityStrongholdDetailContainer(const std::vector<int>& cells, Size size) {
        constexpr float kRowHeight = 0.1f;
        setContentSize(size);
        // Starts half a row above the top, because the first cell moves y down before it is used:
        // 1.05 becomes 0.95 for the first row and 0.05 for the tenth.
        float y = 1 + kRowHeight / 2;
        for (size_t place = 0; place < cells.size(); ++place) {
            const bool startsRow = place % 2 == 0;
            if (startsRow) y -= kRowHeight;
            // Skipped only after y has moved, so two blanks in one row leave that whole row empty.
            if (cells[place] == kBlank) continue;
            const Rect bounds(startsRow ? 0.25f : 0.75f, y, 0.5f, 0.08f);
            m_lines.push_back({cells[place], ui::label(this, "", 0.05f, bounds, {.align = HAlign::Left})});
        }
        // The lower edge of the last row: ten rows end at 0, the fifteen of the troops at -0.5.
        rows::growDownTo(this, y - kRowHeight / 2);
    }

    void updateByData() override {
        for (const auto& [status, label] : m_lines)
            label->setString(formatText("%s:%s", Player::status2Text(status), ownPlayer()->getStatusText(status)));
    }

private:
    struct Line {
        int status;
        YkLabelTTF* label;
    };

    std::vector<Line> m_lines;
};

} // namespace

MyCityStrongholdDetailPopupLayer* MyCityStrongholdDetailPopupLayer::create(int status) {
    return makeTemporary<MyCityStrongholdDetailPopupLayer>(status);
}

MyCityStrongholdDetailPopupLayer::MyCityStrongholdDetailPopupLayer(int status) : m_status(status) {
    setAnimationType(PopupAnimation::Pop);
}

std::string MyCityStrongholdDetailPopupLayer::getHelpFileName() const {
    // The breakdown is a temporary, but helpFile points to a string literal, so the text is still
    // there when it is copied into the result.
    return breakdownOf(m_status).helpFile;
}

void MyCityStrongholdDetailPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const Breakdown breakdown = breakdownOf(m_status);
    const float width = ui::titledPanel(this, tr(breakdown.titleKey), 0.7f);

    const Rect bounds(0.5f, 0.4505f, 0.8f * width, 0.72f);
    m_container =
        makeTemporary<MyCityStrongholdDetailContainer>(breakdown.cells, Utils::Bounds2Rect(bounds, this).size());
    ui::scrollView(this, bounds, m_container);
    updateByData();
}
