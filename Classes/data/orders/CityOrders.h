/*
 * Declares a shared base for orders that raise a level, with building and research as its two
 * concrete kinds, and a separate order for training troops. The base fixes decoding, content text
 * and the speed-up and help rules as final. Its subclasses supply the target through setTarget and
 * getTargetName, and add their own completion text and copying.
 */
#pragma once
/// The timed orders inside the city: building, research and training. A definition is null if its id was unknown.

#include "data/orders/PendingOrder.h"
#include "data/troops/Troop.h"

class Building;
class Research;

/// Raises something by a level. Allies can help with it, and its last minutes can be skipped for free.
class PendingOrderLevelUp : public PendingOrder {
public:
    // These are final so that the target is read the same way in each form; a subclass takes part
    // only through setTarget.
    void decode(YkSocketBuffer* buffer) final;
    void decodeComplete(YkSocketBuffer* buffer) final;
    void decodeAllyHelp(YkSocketBuffer* buffer) final;
    void copy(const PendingOrder* other) override;

    std::string getContentText() const final;
    std::string getHelpText() const final { return getContentText(); }
    bool canFreeSpeedUp() const final;
    bool canAskForHelp() const final;

    int getLevel() const { return m_level; }

protected:
    explicit PendingOrderLevelUp(OrderType type) : PendingOrder(type) {}

private:
    // Called by decodeTarget with the id just read, before m_level is set, so an implementation
    // must not rely on the level.
    virtual void setTarget(int id) = 0;
    // Empty while there is no definition, so the texts can be built without a null check.
    virtual std::string getTargetName() const = 0;
    void decodeTarget(YkSocketBuffer* buffer);

    int m_level = 0;
};

class PendingOrderBuilding final : public PendingOrderLevelUp {
public:
    PendingOrderBuilding() : PendingOrderLevelUp(OrderType::Building) {}

    void copy(const PendingOrder* other) override;
    std::string getCompleteText() const override;

    Building* getBuilding() const;

private:
    void setTarget(int id) override;
    std::string getTargetName() const override;

    // Null until setTarget has run or another building order has been copied.
    Ref<Building> m_building;
};

class PendingOrderResearch final : public PendingOrderLevelUp {
public:
    PendingOrderResearch() : PendingOrderLevelUp(OrderType::Research) {}

    void copy(const PendingOrder* other) override;
    std::string getCompleteText() const override;

    Research* getResearch() const;

private:
    void setTarget(int id) override;
    std::string getTargetName() const override;

    Ref<Research> m_research;
};

class PendingOrderTroopTrain final : public PendingOrder {
public:
    PendingOrderTroopTrain() : PendingOrder(OrderType::TroopTrain) {}

    void decode(YkSocketBuffer* buffer) override;
    void decodeComplete(YkSocketBuffer* buffer) override;
    void copy(const PendingOrder* other) override;

    std::string getContentText() const override;
    std::string getHelpText() const override;
    std::string getCompleteText() const override;

    Troop* getTroop() const { return m_troop; }
    int getAmount() const { return m_amount; }

private:
    std::string getTroopName() const;

    Ref<Troop> m_troop;
    // The size of the trained batch, not the number the player holds.
    int m_amount = 0;
};
