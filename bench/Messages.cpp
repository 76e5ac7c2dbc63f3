/// How decoding the login record and the other large replies grows with their length. The work is the same each time,
/// so each counts at its quickest.

#include "bench/Goals.h"
#include "data/GameData.h"
#include "data/items/Item.h"
#include "data/text/StringResCache.h"
#include "engine/core/Files.h"
#include "protocol/account/ProtocolQueryInventory.h"
#include "protocol/mail/ProtocolQueryMailList.h"
#include "protocol/map/ProtocolMapQuery.h"
#include "tests/support/Wire.h"

namespace {

// The ids run from 0 to count - 1, the same ones the replies below carry, so each item they name
// is known to the cache. One string serves as every name and description.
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
    // The last of these three is the length of the effects that follow. An item takes 8 bytes and
    // an effect 20, so 2,000 of each make 56,308 bytes with the zeros and counts, and 200 of each
    // make 5,908.
    wire.i32({/*buildings*/ 0, /*orders*/ 0, count});
    for (int type = 0; type < count; ++type) wire.i32({type, 100, 0}).i64(60'000);
    return wire.raw(std::string(kAfterEffects, '\0'));
}

template <int Count>
void decodeLogin(benchmark::State& state) {
    loadItems(Count);
    const Wire wire = loginRecord(Count);
    reportLeast(state, [&] {
        // Decoding uses the buffer up, so each run needs a fresh one, as it needs a player without
        // items from the run before.
        const auto buffer = wire.buffer();
        const auto player = makeRef<Player>();
        player->decode(buffer);
        // The highest id is the last item read, so its amount shows that the inventory was decoded
        // to its end. Leftover bytes would mean that the record and the decoder disagree on the
        // layout.
        if (buffer->isBad() || buffer->getRemaining() > 0 || player->getItemCount(Count - 1) != 5)
            state.SkipWithError("the record was misread");
    });
}

Wire playerSummary(int id) {
    return Wire().i64(id).i32(-1).str("Neighbour").str("us").i32({0, 0, 0, 1, 1, 0});
}

// Each run starts with an empty player and a new request, so nothing decoded earlier adds to the
// work. The reply is built once, outside the timed part.
void decodeEachTime(benchmark::State& state, const Wire& reply, auto&& makeRequest) {
    reportLeast(state, [&] {
        Player::reset(makeRef<Player>());
        const Ref<YkProtocol> message = makeRequest();
        message->setResponseBuffer(reply.buffer());
        message->decode();
        if (!message->succeeded() || message->getResponseBuffer()->getRemaining() > 0)
            state.SkipWithError("the reply was misread");
    });
    // The player is shared by the whole process, so the last one must not stay for the next
    // benchmark.
    Player::reset(nullptr);
}

template <int CitiesPerTile>
void decodeMap(benchmark::State& state) {
    GameData* game = GameData::getInstance();
    game->loadText(files::read(VALDRUNE_CONTENT_DIR "gamedata.xml").value_or(""));
    const int tiles = game->getWorldMapQueryTileRowCount() * game->getWorldMapQueryTileColumnCount();
    const auto map = makeRef<WorldMap>();
    // A file that can't be read gives an empty text and so no tiles, which would leave nothing to
    // measure.
    if (tiles == 0) return state.SkipWithError("the game's constants did not load");

    Wire reply = Wire().i32(0);
    // The cell number runs on from tile to tile, so no two cities share a player id. With 50
    // columns, cell 103 would lie at row 2, column 3.
    for (int tile = 0, cell = 0; tile < tiles; ++tile) {
        reply.i32(CitiesPerTile);
        for (int i = 0; i < CitiesPerTile; ++i, ++cell) {
            reply.i32({/*city*/ 0, cell / map->getColumnCount(), cell % map->getColumnCount(), 1});
            reply.add(playerSummary(cell)).i64(0).i64(0);
        }
    }
    decodeEachTime(state, reply.i32(/*marches*/ 0), [&] { return makeRef<ProtocolMapQuery>(map, 0, 0); });
}

template <int Count>
void decodeMails(benchmark::State& state) {
    Wire reply = Wire().i32({0, 0, 0, Count});
    for (int id = 0; id < Count; ++id)
        reply.i32(0).i64(id).i32(1).add(playerSummary(id)).str("Hello").i64(0).i32({0, 0});
    decodeEachTime(state, reply, [] { return makeRef<ProtocolQueryMailList>(MailBoxType::Inbox, false, -1); });
}

template <int Count>
void decodeInventory(benchmark::State& state) {
    loadItems(Count);
    Wire reply = Wire().i32({0, Count});
    for (int id = 0; id < Count; ++id) reply.i32({id, 5});
    decodeEachTime(state, reply, [] { return makeRef<ProtocolQueryInventory>(); });
}

// Work that grows in step with the length takes about ten times as long for ten times the rows,
// and work that grows with its square nearer a hundred times. A bound of 12 tells them apart and
// leaves some room for noise.
const Goal kLogin("A login record ten times as large", decodeLogin<2000>, decodeLogin<200>, timesAtMost(12));
const Goal kMap("A map reply ten times as large", decodeMap<100>, decodeMap<10>, timesAtMost(12));
const Goal kMails("A mail page ten times as large", decodeMails<500>, decodeMails<50>, timesAtMost(12));
const Goal kInventory("An inventory ten times as large", decodeInventory<2000>, decodeInventory<200>, timesAtMost(12));

} // namespace
