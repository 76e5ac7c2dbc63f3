#pragma once
/// Troops on their way to a map cell and back. Phase and position follow from the clock, so a march moves smoothly
/// between updates.

#include "data/orders/PendingOrder.h"
#include "data/troops/Troop.h"
#include "engine/core/Geometry.h"

enum class MarchPurpose : int {
    Unknown = -1,
    Harvest = 0,
    AttackLair = 1,
    AttackCity = 2,
    Scout = 4,
    Camp = 5,
    Return = 6,
    JoinArmy = 7,
    JoinRally = 8,
    ConquerWonder = 9,
    GarrisonWonder = 10,
    ScoutOther = 11, ///< Drawn like a scouting march, but has no texts of its own.
    AttackCamp = 12,
};

enum class MarchPhase : int {
    None = -1,
    Rallying = 0,
    Going = 1,
    Waiting = 2, ///< At the target until the server confirms the arrival, however long that takes.
    Doing = 3,
    Returning = 4,
    Done = 5,
};

class PendingOrderTroopMarch final : public PendingOrder {
public:
    /// The server status from which the arrival counts as handled.
    static constexpr int kServerStatusArrived = 2;

    PendingOrderTroopMarch() : PendingOrder(OrderType::TroopMarch) {}

    void decode(YkSocketBuffer* buffer) override;
    void decodeComplete(YkSocketBuffer* buffer) override;
    /// Keeps this order's own memory of what the map last drew.
    void copy(const PendingOrder* other) override;

    std::string getContentText() const override;
    std::string getTimeText() const override;
    std::string getCompleteText() const override;
    bool canSpeedUp() const override;

    MarchPurpose getPurpose() const { return m_route.purpose; }
    int getSourceRow() const { return m_route.source.row; }
    void setSourceRow(int row) { m_route.source.row = row; }
    int getSourceColumn() const { return m_route.source.column; }
    void setSourceColumn(int column) { m_route.source.column = column; }
    /// Row and column are both -1 when the target is the wonder.
    int getDestinationRow() const { return m_route.destination.row; }
    void setDestinationRow(int row) { m_route.destination.row = row; }
    int getDestinationColumn() const { return m_route.destination.column; }
    void setDestinationColumn(int column) { m_route.destination.column = column; }
    int getServerStatus() const { return m_serverStatus; }
    void setServerStatus(int status) { m_serverStatus = status; }
    int64_t getLoad() const { return m_load; }
    /// The troop that stands for the march on the map; null for scouts.
    Troop* getTroop() const { return m_troop; }
    std::string getTroopAnimationFormat() const;
    int getTroopAnimationCount() const;

    MarchPhase getStatus() const;
    int64_t getRallyDuration() const { return m_route.rallyDuration; }
    int64_t getGoDuration() const { return m_route.goDuration; }
    int64_t getDoDuration() const { return m_route.doDuration; }
    int64_t getBackDuration() const { return m_route.backDuration; }
    int64_t getRallyTimeElapsed() const;
    int64_t getGoTimeElapsed() const;
    int64_t getDoTimeElapsed() const;
    /// 0 outside the returning phase, also after it.
    int64_t getReturnTimeElapsed() const;
    int64_t getRallyTimeRemain() const { return getRallyDuration() - getRallyTimeElapsed(); }
    int64_t getGoTimeRemain() const { return getGoDuration() - getGoTimeElapsed(); }
    int64_t getDoTimeRemain() const { return getDoDuration() - getDoTimeElapsed(); }
    int64_t getReturnTimeRemain() const { return getBackDuration() - getReturnTimeElapsed(); }

    /// The heading in degrees, with column distances multiplied by `columnScale`.
    float getAngle(float columnScale) const;
    /// x is the column, y the row.
    Point getCurrentCoord() const;

    // The map screen's memory of what it last drew.
    MarchPhase getLastStatus() const { return m_lastStatus; }
    void setLastStatus(MarchPhase phase) { m_lastStatus = phase; }
    MarchPhase getShownTroopStatus() const { return m_shownTroopStatus; }
    void setShownTroopStatus(MarchPhase phase) { m_shownTroopStatus = phase; }
    MarchPhase getShownTrailStatus() const { return m_shownTrailStatus; }
    void setShownTrailStatus(MarchPhase phase) { m_shownTrailStatus = phase; }

private:
    struct Cell {
        int row = -1;
        int column = -1;
    };
    struct Route {
        MarchPurpose purpose = MarchPurpose::Unknown;
        Cell source;
        Cell destination;
        int64_t rallyDuration = 0;
        int64_t goDuration = 0;
        int64_t doDuration = 0;
        int64_t backDuration = 0;
    };
    /// A phase, and how long the march has been in it, from one reading of the clock.
    struct Progress {
        MarchPhase phase;
        int64_t elapsed;
    };

    Progress getProgress() const;
    int64_t getElapsedIn(MarchPhase phase, int64_t duration) const;
    std::string getHeadingText(const char* verbKey) const;
    Cell getHome() const;
    static Point between(Cell from, Cell to, int64_t elapsed, int64_t duration);

    Route m_route;
    int m_serverStatus = 0;
    int64_t m_load = 0;
    Ref<Troop> m_troop;
    MarchPhase m_lastStatus = MarchPhase::None;
    MarchPhase m_shownTroopStatus = MarchPhase::None;
    MarchPhase m_shownTrailStatus = MarchPhase::None;
};
