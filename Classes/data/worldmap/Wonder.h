#pragma once
/// The state of the wonder as the server reports it, and who holds one of its titles.

#include "data/player/Player.h"
#include "data/worldmap/WonderParam.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <optional>
#include <string>

class YkSocketBuffer;

class WonderTitleData final : public Object {
public:
    void decode(YkSocketBuffer* buffer);

    /// Null while nobody holds the title.
    Player* getPlayer() const { return m_holder; }
    void setPlayer(Player* holder) { m_holder = holder; }
    /// Null for an id that the wonder table does not know.
    WonderTitle* getWonderTitle() const { return m_title; }

private:
    Ref<Player> m_holder;
    Ref<WonderTitle> m_title;
};

class Wonder final : public Object {
public:
    static constexpr int64_t kNoTruce = -1;

    void decode(YkSocketBuffer* buffer);

    bool isHeld() const { return m_allianceName.has_value(); }
    /// Both answer the text of "none" when there is nobody to name.
    std::string getAllianceName() const;
    std::string getKingName() const;
    /// The time left of the truce, or else until the holder has won the wonder.
    std::string getStatusText() const;

    Player* getKing() const { return m_king; }
    void setKing(Player* king) { m_king = king; }
    int getKingStrongholdLevel() const { return m_kingStrongholdLevel; }
    /// How many armies are marching on the wonder.
    int getOrderCount() const { return m_orderCount; }
    void setOrderCount(int count) { m_orderCount = count; }
    bool getIsTaxAvailabe() const { return m_isTaxAvailable; }
    void setIsTaxAvailabe(bool isAvailable) { m_isTaxAvailable = isAvailable; }
    int64_t getControlEndTime() const { return m_controlEndTime; }
    void setControlEndTime(int64_t time) { m_controlEndTime = time; }
    int64_t getTruceTimeEndTime() const { return m_truceEndTime; }
    void setTruceTimeEndTime(int64_t time) { m_truceEndTime = time; }
    int getRow() const { return m_row; }
    int getColumn() const { return m_column; }

private:
    std::optional<std::string> m_allianceName;
    Ref<Player> m_king;
    int m_kingStrongholdLevel = 0;
    int m_orderCount = 0;
    bool m_isTaxAvailable = false;
    int64_t m_controlEndTime = 0;
    int64_t m_truceEndTime = 0;
    int m_row = -1;
    int m_column = -1;
};
