/// How decoding the login record grows with what the player owns.

#include "bench/Goals.h"
#include "data/items/Item.h"
#include "data/player/Player.h"
#include "data/text/StringResCache.h"
#include "tests/support/Wire.h"

namespace {

void loadItems(int count) {
    StringResCache::getInstance()->loadText("<strings><string name='name'>Hourglass</string></strings>");
    std::string xml = "<items gem_merge_cost='1' gem_level_max='5'>";
    for (int id = 0; id < count; ++id)
        xml += strFormat("<item id='%d' bg_image='' tag_image='' name_res_id='name' description_res_id='name' "
                         "obtain_text_res_id='' type='time' category='time' param='1' sub_param='0' duration='0'/>",
                         id);
    ItemCache::getInstance()->loadText(xml + "</items>");
}

/// A player with nothing but `count` each of items, which merge by id, and timed effects, which replace a list.
Wire loginRecord(int count) {
    constexpr size_t kBeforeInventory = 264, kAfterEffects = 28; // Zeros read as empty texts and lists.
    Wire wire = Wire().raw(std::string(kBeforeInventory, '\0')).i32(count);
    for (int id = 0; id < count; ++id) wire.i32({id, 5});
    wire.i32({/*buildings*/ 0, /*orders*/ 0, count});
    for (int type = 0; type < count; ++type) wire.i32({type, 100, 0}).i64(60'000);
    return wire.raw(std::string(kAfterEffects, '\0'));
}

template <int Count>
void decodeLogin(benchmark::State& state) {
    loadItems(Count);
    const Wire wire = loginRecord(Count);
    for (auto _ : state) {
        const auto buffer = wire.buffer();
        const auto player = makeRef<Player>();
        player->decode(buffer);
        if (buffer->isBad() || buffer->getRemaining() > 0 || player->getItemCount(Count - 1) != 5)
            state.SkipWithError("the record was misread");
    }
}

const Goal kGrowth("A login record ten times as large", decodeLogin<2000>, decodeLogin<200>, timesAtMost(12));

} // namespace
