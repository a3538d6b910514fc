#pragma once

#include "engine/core/bytes.h"

/// Collects the bytes of a document.
class ByteWriter {
public:
    explicit ByteWriter(size_t expectedSize) { data.reserve(expectedSize); }

    size_t Size() const { return data.size(); }

    /// The low eight bits of `value`.
    void Byte(uint64_t value) { data.push_back(static_cast<uint8_t>(value)); }
    void Append(ByteView bytes) { data.insert(data.end(), bytes.begin(), bytes.end()); }
    void Append(std::string_view text) { Append(AsBytes(text)); }

    /// A number, vector or colour in little-endian order.
    template <class T>
    void Little(const T& value) {
        Append({reinterpret_cast<const uint8_t*>(&value), sizeof value});
    }

    /// The low `size` bytes of `value`, in one order or the other.
    void Little(uint64_t value, size_t size) {
        for (; size--; value >>= 8) Byte(value);
    }
    void Big(uint64_t value, size_t size) {
        while (size--) Byte(value >> size * 8);
    }

    Bytes Finish() { return std::move(data); }

private:
    Bytes data;
};

/// The least of 1, 2, 4 and 8 bytes that holds `value`.
constexpr size_t WidthOf(uint64_t value) {
    if (value <= UINT8_MAX) return 1;
    if (value <= UINT16_MAX) return 2;
    return value <= UINT32_MAX ? 4 : 8;
}
