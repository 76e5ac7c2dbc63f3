#pragma once
/// One cell of the world map. The base class is vacant land; the five kinds are what can stand on it.

#include "data/player/Player.h"
#include "data/worldmap/MapLairCache.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <string>

class YkSocketBuffer;

enum class MapItemType : int { Vacant = -1, City = 0, Resource = 1, Lair = 2, Camp = 3, Wonder = 4 };

class WorldMapItem : public Object {
public:
    /// Never null: a kind that the client does not know is read as vacant land.
    static Ref<WorldMapItem> createFromBuffer(YkSocketBuffer* buffer);

    explicit WorldMapItem(int row = -1, int column = -1) : m_row(row), m_column(column) {}

    virtual void decode(YkSocketBuffer* buffer);
    /// Empty for a cell without a picture.
    virtual std::string getImageName() const { return {}; }
    /// The label under the cell's picture on the map.
    virtual std::string getName() const { return {}; }
    /// The title of the cell's popup.
    virtual std::string getDisplayName() const;
    /// The owner of a city or camp; null for the other kinds.
    virtual Player* getPlayer() const { return nullptr; }

    MapItemType getType() const { return m_type; }
    int getRow() const { return m_row; }
    void setRow(int row) { m_row = row; }
    int getColumn() const { return m_column; }
    void setColumn(int column) { m_column = column; }
    /// -1 for a cell without a level badge.
    int getLevel() const { return m_level; }
    void setLevel(int level) { m_level = level; }

    /// The map scene's note of which cells have a sprite, and which should have one.
    bool getIsShown() const { return m_isShown; }
    void setIsShown(bool isShown) { m_isShown = isShown; }
    bool getNeedShown() const { return m_needShown; }
    void setNeedShown(bool needShown) { m_needShown = needShown; }

protected:
    explicit WorldMapItem(MapItemType type) : m_type(type) {}

private:
    MapItemType m_type = MapItemType::Vacant;
    int m_row = -1;
    int m_column = -1;
    int m_level = 0;
    bool m_isShown = false;
    bool m_needShown = false;
};

class WorldMapItemCity final : public WorldMapItem {
public:
    WorldMapItemCity() : WorldMapItem(MapItemType::City) {}

    void decode(YkSocketBuffer* buffer) override;
    std::string getImageName() const override;
    std::string getName() const override;
    std::string getDisplayName() const override { return getName(); }
    Player* getPlayer() const override { return m_owner; }
    void setPlayer(Player* owner) { m_owner = owner; }

    int64_t getAntiAttackTimeEnd() const { return m_antiAttackTimeEnd; }
    int64_t getAntiScoutTimeEnd() const { return m_antiScoutTimeEnd; }
    /// The signed-in player's own city goes by that player's timed effects, which are fresher than the map.
    bool isAntiAttack() const;
    bool isAntiScout() const;

private:
    Ref<Player> m_owner;
    int64_t m_antiAttackTimeEnd = 0;
    int64_t m_antiScoutTimeEnd = 0;
};

class WorldMapItemResource final : public WorldMapItem {
public:
    /// The name of the kind of site that yields this status code; empty when no site does.
    static std::string getSiteName(int status);

    WorldMapItemResource() : WorldMapItem(MapItemType::Resource) {}

    void decode(YkSocketBuffer* buffer) override;
    std::string getImageName() const override;
    std::string getDisplayName() const override;

    /// The status code of what is harvested here.
    int getStatus() const { return m_status; }
    int64_t getAmount() const { return m_amount; }
    void setAmount(int64_t amount) { m_amount = amount; }

private:
    int m_status = -1;
    int64_t m_amount = 0;
};

class WorldMapItemLair final : public WorldMapItem {
public:
    WorldMapItemLair() : WorldMapItem(MapItemType::Lair) {}

    void decode(YkSocketBuffer* buffer) override;
    std::string getImageName() const override;
    std::string getDisplayName() const override;

    /// Both are null for an id that the lair table does not know.
    MapLair* getMapLair() const { return m_lair; }
    MapLairLevel* getMapLairLevel() const { return m_lairLevel; }
    /// Which of the lair's reward parameters this one drops.
    int getParamIndex() const { return m_paramIndex; }
    int getClearTimes() const { return m_clearTimes; }
    void setClearTimes(int times) { m_clearTimes = times; }

private:
    Ref<MapLair> m_lair;
    Ref<MapLairLevel> m_lairLevel;
    int m_paramIndex = -1;
    int m_clearTimes = 0;
};

class WorldMapItemCamp final : public WorldMapItem {
public:
    WorldMapItemCamp() : WorldMapItem(MapItemType::Camp) {}

    void decode(YkSocketBuffer* buffer) override;
    std::string getImageName() const override;
    std::string getDisplayName() const override;
    Player* getPlayer() const override { return m_owner; }

    int getStrongholdLevel() const { return m_strongholdLevel; }

private:
    Ref<Player> m_owner;
    int m_strongholdLevel = 0;
};

class WorldMapItemWonder final : public WorldMapItem {
public:
    WorldMapItemWonder() : WorldMapItem(MapItemType::Wonder) {}

    std::string getImageName() const override { return "map_item_wonder_0.png"; }
    std::string getDisplayName() const override { return {}; }
};
