#pragma once

#include "yk/network/YkSocketBuffer.h"

// The game names its messages and their reasons for failing; the framework only carries the numbers.
enum class MessageId : int32_t;
enum class Reason : int32_t;

class YkNotifyProtocolHeaderDecoder;

/// One exchange with a server: a request with its reply, or a push. Make one with `makeRef`.
class YkProtocol : public Object {
public:
    enum class Type { Request = 0, Push = 1 };

    /// Writes the id into a fresh request buffer. A subclass calls this, then appends its fields.
    virtual void encode();
    /// Reads what arrived, on the main thread. False if the message must be offered to nobody.
    /// A success that was cut short becomes a failure for an unknown reason.
    virtual bool decode();
    /// After `decode`: the message was cut short or held what could not be read, so the server may have done more
    /// than the client learnt.
    bool isDamaged() const { return m_isDamaged; }

    MessageId getID() const { return m_id; }
    Type getType() const { return m_type; }
    /// This message as the given class, or null if it is another.
    template <class Message>
    Message* as() {
        return dynamic_cast<Message*>(this);
    }

    /// 0 is success. It is 1 until a reply says otherwise.
    int getResult() const { return m_result; }
    void setResult(int result) { m_result = result; }
    bool succeeded() const { return m_result == 0; }
    Reason getFailedReason() const { return m_failedReason; }
    void setFailedReason(Reason reason) { m_failedReason = reason; }
    bool failedWith(Reason reason) const { return !succeeded() && m_failedReason == reason; }

    YkSocketBuffer* getRequestBuffer() const { return m_request; }
    YkSocketBuffer* getResponseBuffer() const { return m_response; }
    void setResponseBuffer(Ref<YkSocketBuffer> buffer) { m_response = std::move(buffer); }

    bool getIsTimeout() const { return m_isTimeout; }
    void setIsTimeout(bool isTimeout) { m_isTimeout = isTimeout; }
    /// A message that has its result is not sent; it comes back as a success.
    bool getHasResult() const { return m_hasResult; }
    void setHasResult(bool hasResult) { m_hasResult = hasResult; }
    /// A critical request that is still queued when the connection is replaced moves to the new one.
    bool getIsCritical() const { return m_isCritical; }
    void setIsCritical(bool isCritical) { m_isCritical = isCritical; }

    /// Reads a push's id and makes its message; null for an unknown id or without a decoder. Any thread.
    static Ref<YkProtocol> notifyProtocolFromBuffer(YkSocketBuffer* buffer);
    static YkNotifyProtocolHeaderDecoder* sharedDecoder();
    /// Only while no socket is connected.
    static void setSharedDecoder(Ref<YkNotifyProtocolHeaderDecoder> decoder);

protected:
    YkProtocol(Type type, MessageId id) : m_type(type), m_id(id) {}

    virtual void onDecodeSuccess() {}
    virtual void onDecodeFailed() {}

    /// Turns a reply that could not be used into a failure.
    void fail(Reason reason);

private:
    void decodeReply();

    static Ref<YkNotifyProtocolHeaderDecoder> s_notifyDecoder;

    Type m_type;
    MessageId m_id;
    int m_result = 1;
    Reason m_failedReason{};
    Ref<YkSocketBuffer> m_request;
    Ref<YkSocketBuffer> m_response;
    bool m_isTimeout = false;
    bool m_hasResult = false;
    bool m_isCritical = false;
    bool m_isDamaged = false;
};

/// The base of every request.
class YkProtocolResponse : public YkProtocol {
public:
    explicit YkProtocolResponse(MessageId id) : YkProtocol(Type::Request, id) {}
};

/// The base of every push. Its constructor runs on the receive thread and must read nothing.
class YkProtocolNotify : public YkProtocol {
public:
    YkProtocolNotify(MessageId id, YkSocketBuffer* buffer) : YkProtocol(Type::Push, id) { setResponseBuffer(buffer); }
};

class YkProtocolKeepAlive final : public YkProtocolResponse {
public:
    YkProtocolKeepAlive() : YkProtocolResponse(MessageId{0}) {}
};

/// Turns a push id into a message of its class, on the receive thread.
class YkNotifyProtocolHeaderDecoder : public Object {
public:
    virtual Ref<YkProtocol> createFromBuffer(MessageId id, YkSocketBuffer* buffer) = 0;
};
