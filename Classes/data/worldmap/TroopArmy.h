#pragma once
/// An army as the army list, the war page and the wonder show it, and one slot of a rally.

#include "data/player/Player.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <string>

class PendingOrderTroopMarch;
class WorldMapItem;
class YkSocketBuffer;

/// The server may send other values; such an army has no name, picture or leader.
enum class ArmyStatus : int {
    Unknown = -1,
    Marching = 0,
    Camped = 1,
    Garrisoned = 2,
    ConqueringWonder = 4,
    DefendingWonder = 5,
};

class TroopArmy final : public Object {
public:
    explicit TroopArmy(ArmyStatus status = ArmyStatus::Unknown) : m_status(status) {}

    void decode(YkSocketBuffer* buffer);
    void decodeAllianceOffensive(YkSocketBuffer* buffer) { decode(buffer); }
    void decodeAllianceDefensive(YkSocketBuffer* buffer);
    /// Writes what names this army in a request.
    void encode(YkSocketBuffer* buffer) const;

    /// The signed-in player's share of the troops.
    int getSelfTotalAmount() const { return m_selfTotalAmount; }
    int getTotalAmount() const { return m_totalAmount; }
    int getStrongholdLevel() const { return m_strongholdLevel; }
    ArmyStatus getStatus() const { return m_status; }
    void setStatus(ArmyStatus status) { m_status = status; }
    bool getIsOffensive() const { return m_isOffensive; }
    void setIsOffensive(bool isOffensive) { m_isOffensive = isOffensive; }
    /// Whom a defensive army stands against, if anyone.
    Player* getTargetPlayer() const { return m_targetPlayer; }

    /// What the army is: its march, or the cell it stands on. The two getters below check which.
    Object* getAttachment() const { return m_attachment; }
    void setAttachment(Object* attachment) { m_attachment = attachment; }
    /// Null unless the army is marching.
    PendingOrderTroopMarch* getTroopMarch() const;
    /// Null unless the army is camped or garrisoned.
    WorldMapItem* getWorldMapItem() const;

    Player* getLeader() const;
    /// x is the column, y the row.
    Point getCurrentCoord() const;
    bool canSpeedUp() const;

    std::string getName() const;
    std::string getImageName() const;
    std::string getDescription() const;

private:
    bool standsOnCell() const { return m_status == ArmyStatus::Camped || m_status == ArmyStatus::Garrisoned; }

    int m_selfTotalAmount = 0;
    int m_totalAmount = 0;
    int m_strongholdLevel = 0;
    ArmyStatus m_status;
    Ref<Object> m_attachment;
    Ref<Player> m_targetPlayer;
    bool m_isOffensive = false;
};

class TroopArmySlot final : public Object {
public:
    static constexpr int64_t kNoPlayer = -1;

    void decode(YkSocketBuffer* buffer);

    bool getIsUnlocked() const { return m_isUnlocked; }
    int64_t getPlayerId() const { return m_playerId; }
    const std::string& getPlayerNickname() const { return m_playerNickname; }
    int getArmyAmount() const { return m_armyAmount; }
    /// The occupant's nickname, or whether the empty slot is locked.
    std::string getName() const;

private:
    bool m_isUnlocked = false;
    int64_t m_playerId = kNoPlayer;
    std::string m_playerNickname;
    int m_armyAmount = 0;
};
