/*
 * Lists the troops and the four stocks in a table, each row with a picture, two lines of figures
 * and a button to its breakdown. A constant array describes the rows; the table holds only indexes
 * into it, and the texts are made from the own player's current figures whenever a card is filled.
 * Both kinds of refresh go to the base class first and then redraw the cells, so the amounts keep
 * up with the player's data.
 */
#include "city/MyCityStrongholdPopupLayer.h"

#include "city/CityUi.h"
#include "city/MyCityStrongholdDetailPopupLayer.h"
#include "shell/Requests.h"
#include "shell/widgets/CardRow.h"
#include "yk/util/YkNumber.h"

namespace {

struct Summary {
    const char* picture;
    // Status codes. The troops have neither an income nor a capacity.
    int status;
    // Unknown means that the row has no such figure. The text functions turn the troops away
    // before they would read it.
    int income = Status::Unknown;
    int capacity = Status::Unknown;
};

// The order here is the order on the screen, since the table gets the indexes from 0 upwards.
constexpr Summary kSummaries[] = {
    {"bg_item_3100.png", Status::TroopSize},
    {"bg_item_3300.png", Status::Food, Status::FoodIncome, Status::FoodCapacity},
    {"bg_item_3500.png", Status::Silver, Status::SilverIncome, Status::SilverCapacity},
    {"bg_item_3400.png", Status::Ore, Status::OreIncome, Status::OreCapacity},
    {"bg_item_2900.png", Status::Militia, Status::MilitiaIncome, Status::MilitiaCapacity},
};

std::string amountOf(int status) {
    return Utils::Num2String(ownPlayer()->getStatus(status));
}

std::string headlineOf(const Summary& summary) {
    if (summary.status == Status::TroopSize)
        return formatText("%s:%s %s:%s", tr("total_troop"), amountOf(Status::TotalTroop), tr("troop_size"),
                          amountOf(Status::FinalTroopSize));
    // Food is the stock whose upkeep is shown as well. The minus sign is part of the format: an
    // income of 500 and an upkeep of 120 read as 500/h and -120/h.
    if (summary.status == Status::Food)
        return formatText("%s:%s/h %s:-%s/h", tr("total_income"), amountOf(summary.income), tr("upkeep"),
                          Utils::Num2String(ownPlayer()->getFinalFoodUpkeep(true)));
    return formatText("%s:%s/h", tr("total_income"), amountOf(summary.income));
}

std::string secondLineOf(const Summary& summary) {
    if (summary.status == Status::TroopSize) return ui::captioned("troop_load", amountOf(Status::TotalTroopLoad));
    return formatText("%s:%s/%s", tr("own"), amountOf(summary.status), amountOf(summary.capacity));
}

/// A summary row: the picture 0.025 from the left, 0.9 of the row high; the first line on its plate at 0.725; the
/// second at 0.275; "detail" 0.025 from the right end.
constexpr CardLayout kSummaryRow = [] {
    // A copy of the common layout, so whatever is not set below follows kCardRow.
    CardLayout row = kCardRow;
    row.pictureLeft = 0.025f;
    row.pictureHeight = 0.9f;
    row.plateY = 0.725f;
    row.nameFont = 0.2f;
    row.detailY = 0.275f;
    row.detailFont = 0.20125f;
    row.buttonRight = 0.025f;
    row.buttonHeight = 0.5175f;
    return row;
}();

/// Its rows are indexes of `kSummaries`.
class StrongholdTableView final : public CardTableView<YkInteger> {
public:
    StrongholdTableView() : CardTableView(kSummaryRow) {}

private:
    static constexpr int kDetailButtonTag = 4201003;

    void initCard(CardRow* card) override {
        // The button is made once for the card, while fillCard may run many times, so the row is
        // looked up at the tap and not captured here.
        card->addButton("detail", kDetailButtonTag,
                        [card] { detailTouchCallback(kSummaries[rowOf(card)->getValue()]); });
    }

    void fillCard(CardRow* card, YkInteger* index) override {
        const Summary& summary = kSummaries[index->getValue()];
        card->setPicture(summary.picture);
        card->setName(headlineOf(summary));
        card->setDetail(secondLineOf(summary));
    }

    static void detailTouchCallback(const Summary& summary) {
        showPopup(MyCityStrongholdDetailPopupLayer::create(summary.status));
    }
};

} // namespace

MyCityStrongholdPopupLayer::MyCityStrongholdPopupLayer() : MyCityPopupLayer(BuildingId::Stronghold, kTag) {
    addUsedImageName("bg_popup_24.png");
    for (const Summary& summary : kSummaries) addUsedImageName(summary.picture, true); // items show them too
}

void MyCityStrongholdPopupLayer::initAsSubLayer() {
    MyCityPopupLayer::initAsSubLayer();
    const float width = addPanel("bg_popup_24.png");
    addOrderRow(width, 0.7435f);

    // The table works on reference-counted objects, so each index is wrapped in one.
    std::vector<Ref<YkInteger>> rows;
    rows.reserve(std::size(kSummaries));
    for (int index = 0; index < std::ssize(kSummaries); ++index) rows.push_back(makeRef<YkInteger>(index));
    m_table = ui::table<StrongholdTableView>(this, {0.5f, 0.4075f, 0.85f * width, 0.54f}, {.rowsInView = 3.2f});
    m_table->setDataArray(rows);
    // Comes last because the refresh uses m_table without a null check.
    updateByData();
}

void MyCityStrongholdPopupLayer::updateByData() {
    MyCityPopupLayer::updateByData();
    m_table->refreshAllCells();
}

void MyCityStrongholdPopupLayer::updateByDataPeriod() {
    MyCityPopupLayer::updateByDataPeriod();
    m_table->refreshAllCells();
}
