#include "city/MyCityStrongholdPopupLayer.h"

#include "city/CityUi.h"
#include "city/MyCityStrongholdDetailPopupLayer.h"
#include "city/RowTable.h"
#include "engine/render/TextureCache.h"
#include "shell/Requests.h"
#include "yk/util/YkNumber.h"

namespace {

struct Summary {
    const char* picture;
    // Status codes. The troops have neither an income nor a capacity.
    int status;
    int income = Status::Unknown;
    int capacity = Status::Unknown;
};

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
    if (summary.status == Status::Food)
        return formatText("%s:%s/h %s:-%s/h", tr("total_income"), amountOf(summary.income), tr("upkeep"),
                          Utils::Num2String(ownPlayer()->getFinalFoodUpkeep(true)));
    return formatText("%s:%s/h", tr("total_income"), amountOf(summary.income));
}

std::string secondLineOf(const Summary& summary) {
    if (summary.status == Status::TroopSize) return ui::captioned("troop_load", amountOf(Status::TotalTroopLoad));
    return formatText("%s:%s/%s", tr("own"), amountOf(summary.status), amountOf(summary.capacity));
}

class SummaryRow final : public YkNode {
public:
    explicit SummaryRow(const Rect& region) : m_region(region) {}

    bool init() override {
        ui::panel(this, city::kRowSkin);
        const char* anyPicture = kSummaries[0].picture;
        const float pictureWidth = ui::widthOf(this, anyPicture, 0.8f);
        m_picture = ui::image(this, anyPicture, ui::fromLeft(0.025f, 0.5f, pictureWidth, 0.8f));

        const float buttonWidth = city::buttonWidth(this, 0.5175f);
        city::addButton(this, "detail", {0.975f - buttonWidth / 2, 0.5f}, 0.5175f, [this] { detailTouchCallback(); })
            ->getMenu()
            ->setVisibleRegion(m_region);

        const float left = 0.035f + pictureWidth;
        const Rect plate = ui::fromLeft(left, 0.7f, 0.965f - buttonWidth - left, 0.3f);
        ui::image(this, "bg_text_1.png", plate);
        m_headline = ui::label(this, "", 0.2f, {plate.x, plate.y, 0.96f * plate.width, plate.height},
                               {.align = HAlign::Left, .edge = ui::Edge::Shadow});
        m_secondLine = ui::label(this, "", 0.20125f, {plate.x, 0.3f, 0.96f * plate.width, 0.35f},
                                 {.color = ui::kMoss, .align = HAlign::Left});
        return true;
    }

    void show(const YkInteger* index) {
        m_summary = &kSummaries[index->getValue()];
        m_picture->setTexture(TextureCache::shared().require(m_summary->picture));
        m_headline->setString(headlineOf(*m_summary));
        m_secondLine->setString(secondLineOf(*m_summary));
    }

private:
    void detailTouchCallback() { showPopup(MyCityStrongholdDetailPopupLayer::create(m_summary->status)); }

    Rect m_region;
    const Summary* m_summary = nullptr;
    YkSprite* m_picture = nullptr;
    YkLabelTTF* m_headline = nullptr;
    YkLabelTTF* m_secondLine = nullptr;
};

/// Its rows are indexes of `kSummaries`.
using StrongholdTableView = RowTable<YkInteger, SummaryRow>;

} // namespace

MyCityStrongholdPopupLayer::MyCityStrongholdPopupLayer() : MyCityPopupLayer(BuildingId::Stronghold, kTag) {
    addUsedImageName("bg_popup_24.png");
    for (const Summary& summary : kSummaries) addUsedImageName(summary.picture, true); // items show them too
}

void MyCityStrongholdPopupLayer::initAsSubLayer() {
    MyCityPopupLayer::initAsSubLayer();
    const float width = addPanel("bg_popup_24.png");
    addOrderRow(width, 0.7435f);

    std::vector<Ref<YkInteger>> rows;
    for (int index = 0; index < std::ssize(kSummaries); ++index) rows.push_back(makeRef<YkInteger>(index));
    m_table = StrongholdTableView::create(this, {0.5f, 0.4075f, 0.85f * width, 0.54f}, {.rowsInView = 3.2f});
    m_table->setDataArray(rows);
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
