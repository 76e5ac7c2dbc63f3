#include "Visitor.h"

#include "data/StartupTables.h"
#include "data/campaign/LevelCombatData.h"
#include "data/casino/Blackjack.h"
#include "data/items/GearData.h"
#include "data/orders/PendingOrder.h"
#include "data/player/Notice.h"
#include "data/player/Player.h"
#include "data/player/Reward.h"
#include "data/progress/EventData.h"
#include "data/social/Alliance.h"
#include "data/social/CombatResult.h"
#include "data/social/ReconResult.h"
#include "data/worldmap/TroopArmy.h"
#include "data/worldmap/Wonder.h"
#include "data/worldmap/WorldMap.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "support/Paths.h"

#include <map>

namespace {

// Keyed by push id and read with `at`, so a push without an entry here throws and fails the test.
const std::map<int, std::string_view> kPushShapes = {
    {50003, ""},    {50004, "l"},  {50005, "NiPi"}, {51000, "iBsls"}, {51001, "N"},   {51002, "D"},  {51003, "H"},
    {51004, "OB"},  {51005, "O"},  {51006, "T"},    {51007, "isiS"},  {51008, "iii"}, {51009, "ii"}, {51010, "s"},
    {51011, "s"},   {51012, "sN"}, {51013, "s"},    {51014, "s"},     {51015, "sN"},  {51016, "s"},  {51017, "iiil"},
    {51018, "ili"}, {51019, "Q"},  {51020, "ii"},   {51021, "i"},     {51022, "s"},   {51023, "ii"}};

// Reads one block and leaves the buffer just behind it. I, P, Q, S and T update the shared player
// and so need a finished `signIn`; the other blocks decode into objects that are thrown away,
// since only the bytes they use matter.
void readBlock(char letter, YkSocketBuffer* buffer) {
    Player* player = Player::getInstance();
    std::vector<Ref<EventData>> events;
    switch (letter) {
    case 'i': buffer->readInt(); break;
    case 'l': buffer->readLongLong(); break;
    case 's': buffer->readString(); break;
    case 'A': makeRef<TroopArmy>()->decode(buffer); break;
    case 'B': makeRef<Player>()->decodeBasic(buffer); break;
    case 'C': makeRef<Blackjack>()->decode(buffer); break;
    case 'D': PendingOrder::createCompleteFromBuffer(buffer); break;
    case 'E': EventData::decodeAndSort(events, buffer); break;
    case 'F': makeRef<LevelCombatData>(nullptr, CombatMode::Lair)->decode(buffer); break;
    case 'G': makeRef<GearData>()->decode(buffer); break;
    case 'H': PendingOrder::createAllyHelpFromBuffer(buffer); break;
    case 'I': player->decodeItemStatus(buffer); break;
    case 'J': makeRef<Player>()->decodePrisoner(buffer); break;
    case 'K': makeRef<CombatResult>()->decode(buffer); break;
    case 'L': makeRef<Alliance>()->decodeList(buffer); break;
    case 'M': makeRef<Alliance>()->decodeMember(buffer); break;
    case 'N': makeRef<NoticeGroup>()->decode(buffer); break;
    case 'O': PendingOrder::createFromBuffer(buffer); break;
    case 'P': player->decodeShopItemPurchaseStatus(buffer); break;
    case 'Q': player->decodeQuestStatus(buffer); break;
    case 'R': Reward::createFromBuffer(buffer); break;
    case 'S': player->decodeStatus(buffer); break;
    case 'T': player->decodeTroopData(buffer); break;
    case 'U': makeRef<ReconResult>()->decode(buffer); break;
    case 'V': makeRef<Alliance>()->decodeWar(buffer); break;
    case 'W': makeRef<WorldMap>()->decode(buffer); break;
    case 'X': makeRef<Wonder>()->decode(buffer); break;
    case 'Y': makeRef<Alliance>()->decodeHeader(buffer); break;
    case 'Z': makeRef<Alliance>()->decodeGift(buffer); break;
    default: FAIL() << "no block is spelt " << letter;
    }
}

/// The length of the bracket that `shape` begins with.
size_t groupLength(std::string_view shape) {
    // For "[i(l)]s" the depth goes 1, 1, 2, 2, 1, 0 and the result is 6. A plain letter leaves the
    // depth at 0 and gives 1. The shape must not be empty and its brackets must balance.
    size_t length = 0;
    int depth = 0;
    do {
        const char letter = shape[length++];
        depth += letter == '[' || letter == '(' ? 1 : letter == ']' || letter == ')' ? -1 : 0;
    } while (depth > 0);
    return length;
}

// Takes one letter or bracket at a time off the front and calls itself for what a bracket holds.
// Round and square brackets share `readList`, because a flag of 0 or 1 reads like a count of 0 or
// 1.
void readShape(std::string_view shape, YkSocketBuffer* buffer) {
    while (!shape.empty()) {
        const size_t length = groupLength(shape);
        if (length == 1)
            readBlock(shape[0], buffer);
        else
            buffer->readList([&] { readShape(shape.substr(1, length - 2), buffer); });
        // Must come after the read, since the lambda refers to `shape` itself and would otherwise
        // repeat the wrong part.
        shape.remove_prefix(length);
    }
}

void expectShape(const Wire& message, const Wire& head, std::string_view shape) {
    ASSERT_TRUE(message.bytes().starts_with(head.bytes())) << message << " does not begin with " << head;
    const auto buffer = message.buffer();
    // Steps over the head, which was compared as bytes above. Pushes pass an empty head and are
    // read from their first byte.
    buffer->read(std::ssize(head.bytes()));
    readShape(shape, buffer);
    // A message that is too short turns the buffer bad, and one that is too long leaves bytes
    // over, so both have to be checked.
    EXPECT_TRUE(!buffer->isBad() && buffer->getRemaining() == 0) << message << " is not " << shape;
}

} // namespace

void Visitor::signIn() {
    // Puts an empty string table into the data folder, which is searched before the definitions,
    // and does so before the tables load.
    sandbox::writeDataFile("stringsRes.xml", "<strings/>");
    files::setSearchPaths({sandbox::dataFolder(), paths::sourceFolder() + "content/definitions/"});
    for (YkCanLoad* table : startupTables()) table->load();
    sandbox::clearLog();

    const auto record = m_client.ask(registration()).buffer();
    ASSERT_EQ(record->readInt(), 0);
    const auto player = makeRef<Player>();
    player->decode(record);
    ASSERT_TRUE(!record->isBad() && record->getRemaining() == 0) << "the login record";
    // Pushes decode into the current player, so this one must be in place before they are read.
    Player::reset(player);
    readPushes();
}

// The reply is decoded before the pushes that came with it, and both may change the shared player.
void Visitor::succeeds(const Wire& request, std::string_view shape) {
    SCOPED_TRACE(testing::Message() << "request " << request.buffer()->readInt() << ": " << request);
    expectShape(m_client.ask(request), success(), shape);
    readPushes();
}

// Leaves pushes waiting for the next call that reads them.
void Visitor::fails(const Wire& request, int reason, std::string_view shape) {
    SCOPED_TRACE(testing::Message() << "request " << request.buffer()->readInt() << ", reason " << reason);
    expectShape(m_client.ask(request), failure(reason), shape);
}

std::vector<int> Visitor::readPushes() {
    std::vector<int> ids;
    for (const RawClient::Push& push : m_client.takePushes()) {
        SCOPED_TRACE(testing::Message() << "push " << push.id);
        expectShape(push.body, {}, kPushShapes.at(push.id));
        ids.push_back(push.id);
    }
    return ids;
}

// Both clocks must move by the same amount, or the amounts that grow with time would drift apart
// in `expectInStep`.
void Visitor::advance(std::chrono::milliseconds time) {
    advanceVirtualClock(time);
    m_server.advance(time);
}

void Visitor::expectInStep() {
    // Changes still waiting in pushes have to reach the player before the amounts are compared.
    readPushes();
    for (const int code :
         std::vector<int>{Status::Gold, Status::Energy, Status::Stamina, Status::Honor, Status::Prestige,
                          Status::GearEssence, Status::RuneEssence, Status::TroopSize, 100, 200, 3800})
        EXPECT_EQ(Player::getInstance()->getStatus(code), m_server.amount(code)) << code;
    // The client drops the fraction of a unit whenever it counts afresh.
    for (const int code : {Status::Food, Status::Silver, Status::Ore, Status::Militia})
        EXPECT_NEAR(Player::getInstance()->getStatus(code), m_server.amount(code), 2) << code;
}
