#pragma once
/// Reads records from a message: one, one behind a flag, or a counted list. Each is a fresh object filled by its
/// `decode`, or by the decoder that is named: `readRecords(buffer, &Player::decodeContact)`.

#include "engine/core/Object.h"
#include "yk/network/YkSocketBuffer.h"

#include <vector>

template <class Record>
using Decoder = void (Record::*)(YkSocketBuffer*);

/// Null when the buffer is or goes bad.
template <class Record>
Ref<Record> readRecord(YkSocketBuffer* buffer, Decoder<Record> decode = &Record::decode) {
    Ref<Record> record = makeRef<Record>();
    (record.get()->*decode)(buffer);
    return buffer->isBad() ? nullptr : record;
}

/// Reads a flag and, if it is set, a record.
template <class Record>
Ref<Record> readOptionalRecord(YkSocketBuffer* buffer, Decoder<Record> decode = &Record::decode) {
    return buffer->readFlag() ? readRecord(buffer, decode) : nullptr;
}

/// Reads a count and that many records. The list holds no null.
template <class Record>
std::vector<Ref<Record>> readRecords(YkSocketBuffer* buffer, Decoder<Record> decode = &Record::decode) {
    std::vector<Ref<Record>> records;
    buffer->readList([&] {
        if (Ref<Record> record = readRecord(buffer, decode)) records.push_back(std::move(record));
    });
    return records;
}
