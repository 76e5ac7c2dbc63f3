// The table of samples once more, but along the whole road: send thread, socket, receive thread, push decoder, poll.

#include "protocol/MessageId.h"
#include "protocol/ValdruneNotifyProtocolHeaderDecoder.h"
#include "protocol/campaign/ProtocolQueryCampaignData.h"
#include "support/Paths.h"
#include "support/Peer.h"
#include "support/Stage.h"
#include "support/messages/Samples.h"
#include "yk/Yk.h"
#include "yk/network/YkSocket.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>

using namespace sample;

namespace {

/// An enumeration cannot be walked, so its header is read.
std::set<int> declaredIds() {
    std::ifstream header(paths::sourceFolder() + "Classes/protocol/MessageId.h");
    std::set<int> ids;
    for (std::string word; header >> word;)
        if (int id = 0; word == "=" && header >> id) ids.insert(id);
    return ids;
}

class OverSocket : public testing::Test {
protected:
    OverSocket() {
        YkProtocol::setSharedDecoder(makeRef<ValdruneNotifyProtocolHeaderDecoder>());
        loadTables();
        YkSocket::newSocket()->connect("127.0.0.1", peer.port(), false);
        peer.accept();
    }

    /// Has the peer send the answer, after the row's request unless it is a push.
    void exchange(const Row& row, const Answer& answer) {
        if (row.isPush()) return peer.push(row.id, answer.bytes);

        Yk::sharedYk()->sendProtocol(row.make(), false);
        const auto request = peer.receive();
        ASSERT_TRUE(request);
        EXPECT_EQ(request->payload, row.request);
        peer.reply(request->stamp, answer.bytes);
    }

    /// The replies or the pushes that one poll brings to the main layer.
    std::vector<Ref<YkProtocol>> poll(bool forPushes) {
        YkSocket::sharedSocket()->waitUntilReceived(peer.bytesWritten());
        stage.layer()->handleNetwork();
        return std::exchange(forPushes ? stage.layer()->pushes : stage.layer()->replies, {});
    }

    Peer peer;
    Stage stage;
};

} // namespace

TEST_F(OverSocket, EveryMessageReachesTheMainLayerDecoded) {
    std::set<int> crossed{static_cast<int>(MessageId::KeepAlive)}; // the framework's own, and tested with it
    for (const Row& row : allRows()) {
        for (const Answer& answer : row.answers) {
            SCOPED_TRACE(testing::Message() << row.id << ": " << answer.bytes);
            resetModel();
            ASSERT_NO_FATAL_FAILURE(exchange(row, answer));
            const auto arrived = poll(row.isPush());
            ASSERT_EQ(arrived.size(), 1u);

            YkProtocol& message = *arrived.front();
            EXPECT_EQ(message.getFailedReason(), Reason{answer.reason});
            EXPECT_EQ(message.getResponseBuffer()->getRemaining(), 0u);
            EXPECT_EQ(answer.told.empty() ? "" : row.tell(message), answer.told);
            crossed.insert(static_cast<int>(message.getID()));
        }
    }
    EXPECT_THAT(crossed, testing::ContainerEq(declaredIds()));
}

TEST_F(OverSocket, AMessageThatHasItsResultIsPostedWithoutTouchingTheWire) {
    const auto message = makeRef<ProtocolQueryCampaignData>();
    message->setHasResult(true);
    ASSERT_TRUE(YkSocket::sharedSocket()->waitUntilSent()) << "a message is posted only on a connection that is up";
    Yk::sharedYk()->sendProtocol(message, false);
    stage.layer()->handleNetwork();
    EXPECT_THAT(stage.layer()->replies, testing::ElementsAre(message));
    EXPECT_TRUE(message->succeeded());

    resetModel();
    const Ref<YkProtocol> sent = allRows().front().make();
    Yk::sharedYk()->sendProtocol(sent, false);
    EXPECT_EQ(peer.receive()->payload, allRows().front().request) << "the posted one went before it, unsent";
}
