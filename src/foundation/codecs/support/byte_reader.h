#pragma once

#include <bit>
#include <cstring>

#include "engine/core/bytes.h"
#include "foundation/values/table.h"

static_assert(std::endian::native == std::endian::little, "the codecs copy little-endian numbers as they stand");

/// A cursor over bytes from outside. Whatever would pass their end throws `DataError`.
class ByteReader {
public:
    explicit ByteReader(ByteView data) : data(data), unclaimed(data.size()) {}

    size_t Remaining() const { return data.size() - position; }
    ByteView Rest() const { return data.subspan(position); }

    ByteView Take(size_t size) {
        if (size > Remaining()) ThrowEnd();
        position += size;
        return {data.data() + position - size, size};
    }

    uint8_t Byte() { return Take(1)[0]; }

    /// A number, vector or colour in little-endian order.
    template <class T>
    T Little() {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    template <class T>
    Array<T> LittleArray(size_t count) {
        return ReadArray<T>(count, [this] { return Little<T>(); });
    }

    /// An unsigned number of `size` bytes in big-endian order, of which the low 64 bits remain.
    uint64_t Big(size_t size) {
        uint64_t value = 0;
        for (const uint8_t byte : Take(size)) value = value << 8 | byte;
        return value;
    }

    /// Checks a count of items before anything is sized by it. Each item has a byte of its own, so all the counts of
    /// a document together cannot exceed its length, however they nest.
    size_t Claim(size_t count) {
        if (count > Remaining() || count > unclaimed) ThrowCount(count);
        unclaimed -= count;
        return count;
    }

    template <class T, class ReadItem>
    Array<T> ReadArray(size_t count, ReadItem readItem) {
        Array<T> array = Array<T>::New(Claim(count));
        while (count--) array.Add(readItem());
        return array;
    }

    template <class ReadValue>
    Table ReadTable(size_t pairs, ReadValue readValue) {
        Table table = Table::New(Claim(pairs * 2) / 2);
        while (pairs--) {
            Value key = readValue();
            table.Set(std::move(key), readValue());
        }
        return table;
    }

private:
    [[noreturn]] static void ThrowEnd();
    [[noreturn]] static void ThrowCount(size_t count);

    ByteView data;
    size_t position = 0;
    size_t unclaimed;
};
