/*
 * Turns hand-written values into rows of request bytes and replies, and hands the bytes to a
 * message. The add functions fill one shared table, built when it is first asked for.
 */
#include "support/messages/Samples.h"

#include "protocol/ValdruneNotifyProtocolHeaderDecoder.h"

namespace sample {

Ref<YkProtocol> Row::receive(std::string bytes) const {
    const auto buffer = makeRef<YkSocketBuffer>(std::move(bytes));
    if (isPush()) return makeRef<ValdruneNotifyProtocolHeaderDecoder>()->createFromBuffer(MessageId{id}, buffer);

    // Encoding comes first, so the reply meets a message that has already built its request.
    const Ref<YkProtocol> message = make();
    message->encode();
    message->setResponseBuffer(buffer);
    return message;
}

Row& Row::telling(std::function<std::string(YkProtocol&)> getters) {
    tell = std::move(getters);
    return *this;
}

// A reply gets a leading 0 that a push lacks: body {2} becomes 0, 2 or just 2.
Row& Row::succeeds(Fields body, std::string changes, std::string told) {
    answers.push_back({isPush() ? fields(body) : fields({0, fields(body)}), 0, std::move(changes), std::move(told)});
    return *this;
}

// Reason 20025 with tail {3} becomes 1, 20025, 3.
Row& Row::fails(int reason, Fields tail, std::string changes, std::string told) {
    answers.push_back({fields({1, reason, fields(tail)}), reason, std::move(changes), std::move(told)});
    return *this;
}

Row& Table::request(int id, std::function<Ref<YkProtocol>()> make, Fields request) {
    return m_rows.emplace_back(Row{id, std::move(make), fields({id, fields(request)})});
}

const std::deque<Row>& allRows() {
    static const Table table = [] {
        Table all;
        for (const auto add : {addAccountRows, addCityRows, addHeroRows, addSocialRows, addWorldRows, addPushRows})
            add(all);
        return all;
    }();
    return table.rows();
}

} // namespace sample
