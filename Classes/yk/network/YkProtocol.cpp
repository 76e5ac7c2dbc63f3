/*
 * Decodes a message once its bytes are in and settles whether it succeeded. decode sends pushes
 * straight to their success hook and replies through decodeReply, which reads the result and, for
 * a failure, the reason. Afterwards it checks the buffer for reads that went wrong.
 */
#include "yk/network/YkProtocol.h"

#include "engine/core/Log.h"
#include "yk/util/Utils.h"

namespace {

constexpr Reason kUnknownError{20004};

} // namespace

Ref<YkNotifyProtocolHeaderDecoder> YkProtocol::s_notifyDecoder;

void YkProtocol::encode() {
    m_request = makeRef<YkSocketBuffer>();
    m_request->writeInt(static_cast<int32_t>(m_id));
}

bool YkProtocol::decode() {
    // A message that never travelled has no response, and the code below needs a buffer to read
    // from.
    if (!m_response) m_response = makeRef<YkSocketBuffer>(std::string());
    const Utils::ArrivalClock clock(m_response->getArrival());
    if (m_type == Type::Push) {
        onDecodeSuccess();
    } else {
        decodeReply();
    }
    // Fields missing from a message that had its result beforehand are no damage, since no server
    // wrote them.
    if (m_hasResult || !m_response->isBad()) return true;

    logLine("message %d is cut short or damaged", static_cast<int>(m_id));
    m_isDamaged = true;
    // A failure that did arrive keeps the reason it came with.
    if (succeeded()) fail(kUnknownError);
    // A damaged request is still handed on, so its sender learns of the failure; a damaged push
    // goes to nobody.
    return m_type == Type::Request;
}

void YkProtocol::decodeReply() {
    m_result = m_hasResult ? 0 : m_response->readInt();
    if (succeeded()) {
        onDecodeSuccess();
        return;
    }
    m_failedReason = Reason{m_response->readInt()};
    if (m_response->isBad()) return fail(kUnknownError); // Not even the reason arrived.
    onDecodeFailed();
}

void YkProtocol::fail(Reason reason) {
    m_result = 1;
    m_failedReason = reason;
}

Ref<YkProtocol> YkProtocol::notifyProtocolFromBuffer(YkSocketBuffer* buffer) {
    if (!s_notifyDecoder) return nullptr;
    return s_notifyDecoder->createFromBuffer(MessageId{buffer->readInt()}, buffer);
}

YkNotifyProtocolHeaderDecoder* YkProtocol::sharedDecoder() {
    return s_notifyDecoder;
}

void YkProtocol::setSharedDecoder(Ref<YkNotifyProtocolHeaderDecoder> decoder) {
    s_notifyDecoder = std::move(decoder);
}
