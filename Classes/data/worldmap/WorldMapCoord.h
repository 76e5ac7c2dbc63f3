#pragma once
/// A cell of the world map by its position, bare or under a name that the player gave it.

#include "engine/core/Object.h"

#include <string>

class YkSocketBuffer;

class WorldMapCoord : public Object {
public:
    WorldMapCoord(int row, int column) : m_row(row), m_column(column) {}

    int getRow() const { return m_row; }
    void setRow(int row) { m_row = row; }
    int getColumn() const { return m_column; }
    void setColumn(int column) { m_column = column; }

private:
    int m_row;
    int m_column;
};

class WorldMapBookmark final : public WorldMapCoord {
public:
    explicit WorldMapBookmark(std::string alias = {}, int row = -1, int column = -1)
        : WorldMapCoord(row, column), m_alias(std::move(alias)) {}

    void decode(YkSocketBuffer* buffer);

    const std::string& getAlias() const { return m_alias; }

private:
    std::string m_alias;
};
