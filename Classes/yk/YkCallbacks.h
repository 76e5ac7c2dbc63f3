#pragma once

#include "engine/core/Object.h"

#include <cstdint>

// The calls that travel down the tree of a scene. One that returns true has been handled and goes no further.

class YkProtocol;

enum class YkNetStatus {
    Message = 0,      ///< a reply or a push
    Error = 1,        ///< the connection could not be made or was lost
    Connected = 3,    ///< the connection is up
    Timeout = 4,      ///< a request got no reply
    DataReceived = 6, ///< some bytes of a payload
    TimeStamp = 7,    ///< a time-stamp packet
};

class YkCanHandleNetworkResult {
public:
    virtual bool onReceiveNetResponse(YkProtocol* reply) = 0;
    virtual bool onReceiveNetNotify(YkProtocol* push) = 0;
    /// `protocol` is the request that failed, if one did.
    virtual bool onNetStatusChanged(YkNetStatus status, YkProtocol* protocol) = 0;
    virtual bool onDataReceived(int byteCount) = 0;

protected:
    ~YkCanHandleNetworkResult() = default;
};

/// The buttons of a message box. Popups that answer through the same call may use other numbers.
constexpr int kButtonOk = 1001;
constexpr int kButtonCancel = 1002;

enum class YkMessageType { Ok = 0, OkCancel = 1 };

/// What the asker of a question gets back with the answer: nothing, a number, or an object.
class YkUserObject {
public:
    YkUserObject() = default;
    YkUserObject(std::nullptr_t) {}
    YkUserObject(std::integral auto number) : m_number(number) {}
    /// The object is held, since a re-login may replace the records while the question is open. So it must not be a
    /// node that the question hangs under.
    YkUserObject(Object* object) : m_object(object) {}
    template <class T>
    YkUserObject(const Ref<T>& object) : m_object(object) {}

    int64_t number() const { return m_number; }
    /// Null if there is no object of that class.
    template <class T>
    T* as() const {
        return dynamic_cast<T*>(m_object.get());
    }

private:
    int64_t m_number = 0;
    Ref<Object> m_object;
};

class YkCanHandleMessageResult {
public:
    /// The tag tells which question was answered.
    virtual bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) = 0;

protected:
    ~YkCanHandleMessageResult() = default;
};

class YkCanUpdateByData {
public:
    /// The model has changed.
    virtual void updateByData() = 0;
    /// A second has passed.
    virtual void updateByDataPeriod() = 0;

protected:
    ~YkCanUpdateByData() = default;
};
