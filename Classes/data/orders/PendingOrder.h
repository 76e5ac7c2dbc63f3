#pragma once
/// Something that takes time: the base of all timed orders. Only the server ends one.

#include "data/orders/OrderType.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <string>

class Player;
class YkSocketBuffer;

class PendingOrder : public Object {
public:
    // Each reads the order type and one wire form. Null when the buffer is or goes bad; an unknown type makes it bad,
    // since its fields cannot be skipped.
    static Ref<PendingOrder> createFromBuffer(YkSocketBuffer* buffer);
    /// Completed training and marches also update the signed-in player.
    static Ref<PendingOrder> createCompleteFromBuffer(YkSocketBuffer* buffer);
    static Ref<PendingOrder> createAllyHelpFromBuffer(YkSocketBuffer* buffer);
    /// Null for an unknown type.
    static Ref<PendingOrder> createByType(OrderType type);
    Ref<PendingOrder> clone() const;

    virtual void decode(YkSocketBuffer* buffer);
    virtual void decodeComplete(YkSocketBuffer* buffer);
    virtual void decodeAllyHelp(YkSocketBuffer* buffer);
    /// Takes over another order's data; of an order of another type, only what all orders have.
    virtual void copy(const PendingOrder* other);

    virtual std::string getContentText() const = 0;
    virtual std::string getCompleteText() const = 0;
    virtual std::string getHelpText() const { return {}; }
    virtual std::string getTimeText() const;
    std::string getFullText() const;

    virtual bool canFreeSpeedUp() const { return false; }
    virtual bool canAskForHelp() const { return false; }
    virtual bool canSpeedUp() const { return !canAskForHelp(); }

    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }
    OrderType getType() const { return m_type; }
    int64_t getTimeComplete() const { return m_timeComplete; }
    void setTimeComplete(int64_t time) { m_timeComplete = time; }
    int64_t getDuration() const { return m_duration; }
    void setDuration(int64_t duration) { m_duration = duration; }
    /// Never negative.
    int64_t getTimeRemain() const;
    int64_t getTimeElapsed() const;

    bool getIsAlreadyForHelp() const { return m_isAlreadyForHelp; }
    void setIsAlreadyForHelp(bool asked) { m_isAlreadyForHelp = asked; }
    /// The member who asks for help, or the owner of a march; otherwise null.
    Player* getPlayer() const;
    int getHelpCount() const { return m_helpCount; }
    void setHelpCount(int count) { m_helpCount = count; }
    int getHelpMax() const { return m_helpMax; }
    void setHelpMax(int max) { m_helpMax = max; }

protected:
    explicit PendingOrder(OrderType type) : m_type(type) {}

    void decodePlayer(YkSocketBuffer* buffer);

private:
    OrderType m_type;
    int m_id = -1;
    int64_t m_timeComplete = 0;
    int64_t m_duration = 0;
    bool m_isAlreadyForHelp = false;
    Ref<Player> m_player;
    int m_helpCount = 0;
    int m_helpMax = 0;
};
