/// What the table pattern adds to parsing a file, and how a lookup grows with the table.

#include "bench/Goals.h"
#include "data/items/Item.h"
#include "data/text/StringResCache.h"

#include <tinyxml.h>

namespace {

constexpr int kLarge = 10'000;

/// Items are the records with the most texts to look up and copy.
std::string itemFile(int count) {
    std::string xml = "<items gem_merge_cost='1' gem_level_max='5'>\n";
    // Ids run in steps of 100, as the lookup below expects, while the text names count by one and
    // match those that loadItemTexts defines.
    for (int id = 0; id < count; ++id)
        xml += strFormat("<item id='%d' bg_image='bg_item_%d.png' tag_image='tag_item_%d.png' name_res_id='item_%d' "
                         "description_res_id='item_%d_description' obtain_text_res_id='' type='time' category='time' "
                         "param='60000' sub_param='0' duration='0'/>\n",
                         id * 100, id, id, id, id);
    return xml + "</items>";
}

// Runs before a table is loaded, since the items refer to these texts. It defines all 10,000 even
// when the table holds 100, so both lookups run beside equally many texts.
void loadItemTexts() {
    std::string xml = "<strings>";
    for (int id = 0; id < kLarge; ++id)
        xml += strFormat("<string name='item_%d'>Hourglass</string>"
                         "<string name='item_%d_description'>Shortens an order by one minute.</string>",
                         id, id);
    StringResCache::getInstance()->loadText(xml + "</strings>");
}

void loadTable(benchmark::State& state) {
    loadItemTexts();
    const std::string xml = itemFile(kLarge);
    ItemCache table;
    reportLeast(state, [&] {
        if (!table.loadText(xml)) state.SkipWithError("the table did not load");
    });
}

void bareParse(benchmark::State& state) {
    const std::string xml = itemFile(kLarge);
    reportLeast(state, [&] {
        TiXmlDocument document;
        // The document is made anew each time, so building and freeing its tree both count;
        // DoNotOptimize keeps the unused result from being dropped.
        benchmark::DoNotOptimize(document.Parse(xml.c_str(), nullptr, TIXML_ENCODING_UTF8));
    });
}

template <int Count>
void lookUp(benchmark::State& state) {
    loadItemTexts();
    ItemCache table;
    table.loadText(itemFile(Count));
    int index = 0;
    for (auto _ : state) {
        // 37 shares no factor with 100 or 10,000, so each index comes up once before any repeats:
        // 37, 74, 11 and so on among 100.
        index = (index + 37) % Count;
        benchmark::DoNotOptimize(table.getItem(index * 100));
    }
}

const Goal kLoad("Loading 10,000 records / a bare parse", loadTable, bareParse, timesAtMost(1.5));
const Goal kLookUp("A lookup among 10,000 records / among 100", lookUp<kLarge>, lookUp<100>, timesAtMost(2));

} // namespace
