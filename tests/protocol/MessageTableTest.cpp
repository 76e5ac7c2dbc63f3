// Runs the table of samples: as they are, with a reason that no class knows, cut short, and with records missing.

#include "protocol/MessageId.h"
#include "protocol/Reason.h"
#include "protocol/ValdruneNotifyProtocolHeaderDecoder.h"
#include "support/messages/Samples.h"

#include <gmock/gmock.h>

#include <iterator>
#include <set>
#include <sstream>

using namespace sample;

namespace {

// Runs the message classes against the table of samples. forEveryAnswer resets the shared model
// and passes each sample answer to a check, which typically builds the message through
// row.receive, takes a snapshot, decodes and asks changesSince what became different. Those
// changes are compared as sets of words, so order and repeats do not count. Other tests bend the
// input or the model first: another reason, a shorter answer, no player, no hero.
std::set<std::string> wordsOf(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// The model is reset for each answer because decoding changes it. A fatal assertion inside the
// check leaves just the lambda, so the loop goes on with the next answer.
void forEveryAnswer(const std::function<void(const Row&, const Answer&)>& check) {
    loadTables();
    for (const Row& row : allRows()) {
        for (const Answer& answer : row.answers) {
            SCOPED_TRACE(testing::Message() << row.id << ": " << answer.bytes);
            resetModel();
            check(row, answer);
        }
    }
}

void expectReadToTheEnd(const YkProtocol& message) {
    EXPECT_FALSE(message.getResponseBuffer()->isBad());
    EXPECT_EQ(message.getResponseBuffer()->getRemaining(), 0u);
}

// The first eight bytes hold the result and the reason. A refusal with reason 20005 cut at 9 keeps
// 20005, but cut at 5 it has no whole reason and falls back to Unknown, or to None for the two
// downloads. An answer with reason 0 takes the fallback at every length.
Reason reasonWhenCut(const Row& row, const Answer& answer, size_t length) {
    constexpr size_t kResultAndReason = 8;
    if (answer.reason != 0 && length >= kResultAndReason) return Reason{answer.reason};
    const bool isDownload =
        MessageId{row.id} == MessageId::QueryResListFile || MessageId{row.id} == MessageId::QueryResFile;
    return isDownload ? Reason::None : Reason::Unknown;
}

} // namespace

TEST(Messages, EveryMessageHasASampleAndOnlyPushesComeFromTheDecoder) {
    std::set<int> requests, pushes;
    for (const Row& row : allRows()) (row.isPush() ? pushes : requests).insert(row.id);
    EXPECT_EQ(requests.size(), 146u);
    EXPECT_EQ(pushes.size(), 28u);

    const auto decoder = makeRef<ValdruneNotifyProtocolHeaderDecoder>();
    // Walking the whole range also catches an id that the decoder accepts although no sample
    // covers it.
    for (int id = 0; id < 52'000; ++id) {
        const Ref<YkProtocol> push = decoder->createFromBuffer(MessageId{id}, nullptr);
        ASSERT_EQ(static_cast<bool>(push), pushes.contains(id)) << id;
        ASSERT_TRUE(!push || push->getID() == MessageId{id}) << id;
    }
}

TEST(Messages, RequestsAreWrittenFieldByField) {
    loadTables();
    for (const Row& row : allRows()) {
        if (row.isPush()) continue;
        resetModel();
        const Ref<YkProtocol> request = row.receive("");
        EXPECT_EQ(Wire().raw(request->getRequestBuffer()->getBytes()), row.request) << row.id;
        EXPECT_EQ(request->getIsCritical(), request->getID() == MessageId::ClaimShareReward) << row.id;
    }
}

TEST(Messages, RepliesAndPushesChangeWhatTheyCarryAndNothingElse) {
    forEveryAnswer([](const Row& row, const Answer& answer) {
        const Ref<YkProtocol> message = row.receive(answer.bytes.bytes());
        // Taken after receive, so that what building the message does to the model is not counted.
        const Snapshot before = snapshot();
        ASSERT_TRUE(message->decode());
        expectReadToTheEnd(*message);
        EXPECT_EQ(message->getFailedReason(), Reason{answer.reason});
        EXPECT_EQ(wordsOf(changesSince(before)), wordsOf(answer.changes));
        if (!answer.told.empty()) {
            EXPECT_EQ(row.tell(*message), answer.told);
        }
    });
}

TEST(Messages, AReasonThatAClassDoesNotKnowIsOnlyStored) {
    forEveryAnswer([](const Row& row, const Answer& answer) {
        if (row.isPush()) return;
        // The old answer follows the unknown reason as ballast: all of it must still be unread
        // after decode, so the class has to stop right behind the reason.
        const Ref<YkProtocol> message = row.receive(fields({1, 20099, answer.bytes}).bytes());
        const Snapshot before = snapshot();
        message->decode();
        EXPECT_TRUE(message->failedWith(Reason{20099}));
        EXPECT_EQ(message->getResponseBuffer()->getRemaining(), answer.bytes.bytes().size());
        EXPECT_EQ(changesSince(before), "");
    });
}

TEST(BadPeer, ACutMessageIsNoSuccessAndStoresNothingThatWasNotSent) {
    forEveryAnswer([](const Row& row, const Answer& answer) {
        constexpr size_t kShortestField = 4;
        // A 12-byte answer is cut at 1, 5 and 9.
        for (size_t length = 1; length < answer.bytes.bytes().size(); length += kShortestField) {
            SCOPED_TRACE(testing::Message() << "cut at " << length);
            resetModel();
            const Ref<YkProtocol> message = row.receive(answer.bytes.bytes().substr(0, length));
            const Snapshot before = snapshot();
            // A cut push is refused by decode itself, while a cut reply decodes and reports the
            // failure as result 1 with a reason.
            ASSERT_EQ(message->decode(), !row.isPush());
            if (!row.isPush()) {
                ASSERT_EQ(message->getResult(), 1);
                ASSERT_EQ(message->getFailedReason(), reasonWhenCut(row, answer, length));
            }
            ASSERT_EQ(Player::getInstance(), given().self.get());
            // A subset, since fields read before the cut may already have been stored.
            ASSERT_THAT(wordsOf(changesSince(before)), testing::IsSubsetOf(wordsOf(answer.changes)));
        }
    });
}

TEST(BadPeer, WithoutAPlayerOnlyThePushesAboutTheConnectionPass) {
    forEveryAnswer([](const Row& row, const Answer& answer) {
        signOut();
        const bool isForAPlayer = row.id == 50005 || row.id >= 51000;
        EXPECT_EQ(row.receive(answer.bytes.bytes())->decode(), !isForAPlayer);
    });
}

// Fields meant for the hero must be read even with nobody to take them, or whatever follows would
// be read from the wrong place.
TEST(BadPeer, WithoutAHeroEveryMessageStaysInStep) {
    forEveryAnswer([](const Row& row, const Answer& answer) {
        Player::getInstance()->setCurrentHero(nullptr);
        const Ref<YkProtocol> message = row.receive(answer.bytes.bytes());
        EXPECT_TRUE(message->decode());
        expectReadToTheEnd(*message);
    });
}
