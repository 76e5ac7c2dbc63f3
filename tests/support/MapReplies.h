#pragma once
/// Map replies and marches spelled out by hand, for what the stand-in's kingdom never holds.

#include "support/Wire.h"

#include <vector>

/// A cell of the world map.
struct Cell {
    int row;
    int column;

    bool operator==(const Cell&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Cell& cell) {
        return out << cell.row << ',' << cell.column;
    }
};

namespace map_wire {

inline Wire player(int64_t id, std::string_view nickname, Cell home, std::string_view country = "us") {
    return Wire().i64(id).i32(-1).str(nickname).str(country).i32({0, home.row, home.column, 1, 1, 0});
}

inline Wire city(Cell cell, const Wire& owner) {
    return Wire().i32({0, cell.row, cell.column, 5}).add(owner).i64(0).i64(0);
}

inline Wire site(Cell cell, int status, int level = 1) {
    return Wire().i32({1, cell.row, cell.column, level, status}).i64(1000);
}

inline Wire lair(Cell cell, int kind, int paramIndex) {
    return Wire().i32({2, cell.row, cell.column, 1, kind, 1, paramIndex, 0});
}

/// It has just set out on a way of an hour.
inline Wire march(int orderId, int purpose, Cell from, Cell to, const Wire& owner) {
    constexpr int64_t kHour = 3'600'000;
    Wire wire = Wire().i32({3, orderId}).i64(2 * kHour).i64(2 * kHour);
    wire.i32({0, purpose, from.row, from.column, to.row, to.column});
    return wire.i64(0).i64(kHour).i64(0).i64(kHour).i32(0).i64(0).i32(201).add(owner);
}

inline Wire list(const std::vector<Wire>& entries) {
    Wire wire = Wire().i32(std::ssize(entries));
    for (const Wire& entry : entries) wire.add(entry);
    return wire;
}

/// A successful reply to a map query. The client does not mind which of the nine tiles lists an item.
inline Wire reply(const std::vector<Wire>& items, const std::vector<Wire>& marches) {
    return Wire().i32(0).add(list(items)).i32({0, 0, 0, 0, 0, 0, 0, 0}).add(list(marches));
}

} // namespace map_wire
