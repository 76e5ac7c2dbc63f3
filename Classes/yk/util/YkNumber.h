#pragma once

#include "engine/core/Object.h"

#include <cstdint>

/// A number that can stand where an object is expected: a table's row, a node's user object.
template <class Number>
class YkNumber final : public Object {
public:
    static YkNumber* create(Number value) { return makeTemporary<YkNumber>(value); }

    explicit YkNumber(Number value) : m_value(value) {}

    Number getValue() const { return m_value; }
    void setValue(Number value) { m_value = value; }

private:
    Number m_value;
};

using YkInteger = YkNumber<int32_t>;
using YkUInteger = YkNumber<uint32_t>;
using YkLongLong = YkNumber<int64_t>;
