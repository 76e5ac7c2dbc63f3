// What scrolling a table costs must not depend on how many rows it has.

#include "bench/Goals.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "yk/ui/YkTableView.h"
#include "yk/util/YkNumber.h"

namespace {

class Stripes final : public YkTableViewOf<YkInteger> {
    void initCell(TableViewCell* cell, YkCellItems& /*items*/) override {
        ColorLayer* stripe = ColorLayer::create(colors::kWhite);
        stripe->setContentSize(cell->getContentSize());
        cell->addChild(stripe);
    }
    void updateCellSelf(TableViewCell* cell, YkInteger* row) override {
        cell->getChildren().front()->setColor(row->getValue() % 2 ? colors::kRed : colors::kGreen);
    }
};

/// One frame of a finger that drags five rows up and five rows down again, in the middle of the list.
template <int Rows>
void scrollTable(benchmark::State& state) {
    Director& director = Director::shared();
    Scene* scene = Scene::create();
    auto* table = makeTemporary<Stripes>();
    table->init({0.5f, 0.5f, 1, 1}, 8, scene);
    scene->addChild(table);
    std::vector<Ref<YkInteger>> rows;
    rows.reserve(Rows);
    for (int i = 0; i < Rows; ++i) rows.push_back(makeRef<YkInteger>(i));
    table->setDataArray(rows);
    table->ensureVisible(rows[Rows / 2]);
    director.replaceScene(scene);
    director.runFrame(0);

    DrawList list;
    Point finger{100, 100};
    director.getInput().touchBegan(0, finger);
    for (int frame = 0; [[maybe_unused]] auto _ : state) {
        finger.y += frame++ / 16 % 2 ? -25 : 25;
        director.getInput().touchMoved(0, finger);
        list.reset(director.getWindowSize());
        director.runFrame(1.0f / 60, &list);
    }
    director.end();
    director.runFrame(0);
}

const Goal kLongTable("Scrolling 10,000 rows, against 20", scrollTable<10'000>, scrollTable<20>, timesAtMost(1.2));

} // namespace
