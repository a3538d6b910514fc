/*
 * Holds the parts of `Value` that need not be inline: long texts, number conversions, key hashes,
 * deep comparison and error messages. A string over 22 bytes goes through `ShareText` into a
 * counted `TextBlock`, and `SharedText` reads it back from there. Comparison recurses through the
 * collections' own `==`, while table keys follow the separate rules of `SameKey` and `KeyHash`.
 */
#include "foundation/values/value.h"

#include <fmt/core.h>

#include <functional>

#include "foundation/values/block_memory.h"
#include "foundation/values/data_error.h"
#include "foundation/values/visit.h"

static_assert(sizeof(Value) == 24);

namespace {

/// A long string, whose characters follow it in the same allocation.
struct TextBlock final : SharedBlock {
    size_t length = 0;

    static TextBlock* Make(std::string_view text) {
        // The characters have no terminating zero, so they must be read together with `length`.
        auto* block = ::new (BlockMemory::Allocate(sizeof(TextBlock) + text.size())) TextBlock;
        block->length = text.copy(block->Characters(), text.size());
        return block;
    }

    char* Characters() { return reinterpret_cast<char*>(this + 1); }

    void Destroy() override {
        // The size is read before the destructor ends the block's life, and must match what `Make`
        // asked for.
        const size_t bytes = sizeof(TextBlock) + length;
        this->~TextBlock();
        BlockMemory::Free(this, bytes);
    }
};

}  // namespace

const char* KindName(uint8_t kind) {
    // clang-format off
    static constexpr const char* NAMES[] = {
        "null", "a string", "a table", "a list", "a boolean", "an integer", "a single", "a double", "a date-time",
        "a 2-vector", "a 3-vector", "a 4-vector", "a colour",
        "a boolean array", "a byte array", "an integer array", "a float array", "a 2-vector array",
        "a 3-vector array", "a 4-vector array", "a colour array",
        "a byte", "a character", "a 16-bit integer", "an unsigned 16-bit integer", "an unsigned integer",
        "a 64-bit integer", "an unsigned 64-bit integer", "a float colour", "a rectangle", "a quaternion", "a box",
        "a float colour array", "an array", "a queue", "a stack", "an object"};
    // clang-format on
    static_assert(std::size(NAMES) == ValueKinds::COUNT);
    // `kind` is not checked: it must be below `ValueKinds::COUNT`. The assertion above catches a
    // missing name, but not a wrong order.
    return NAMES[kind];
}

void ThrowOutOfRange(size_t index, size_t size) {
    // The cast shows a negative index that wrapped round as it was meant: -1, not
    // 18446744073709551615.
    throw DataError(fmt::format("there is no item {} among {}", static_cast<ptrdiff_t>(index), size));
}

float Value::AsFloat(float fallback) const {
    if (Is<int>()) return static_cast<float>(Content<int>());
    if (Is<double>()) return static_cast<float>(Content<double>());
    return Or(fallback);
}

int Value::AsInt(int fallback, std::string_view key) const {
    if (Is<float>()) return ToInt(Content<float>());
    if (Is<double>()) return ToInt(Content<double>());
    // Null is tested first because `As` would turn it into 0 instead of `fallback`.
    return IsNull() ? fallback : As<int>(key);
}

size_t Value::KeyHash() const {
    // Other kinds hash all their bytes, which for shared content means the block's address. The
    // kind is left out, so an `int` 1 and a `uint32_t` 1 collide, and `SameKey` tells them apart.
    return std::hash<std::string_view>()(Is<std::string_view>() ? Text() : std::string_view(cell.bytes, INLINE_SIZE));
}

bool Value::operator==(const Value& other) const {
    // Must come first: `Content` reads the other cell as a `T` without checking its kind.
    if (Kind() != other.Kind()) return false;
    bool equal = false;
    // Floats compare as numbers here, so 0.0f equals -0.0f, though as table keys the two differ.
    Visit(*this, [&]<class T>(const T& content) { equal = content == other.Content<T>(); });
    return equal;
}

void Value::ShareText(std::string_view text) {
    Share(TextBlock::Make(text));
}

std::string_view Value::SharedText() const {
    auto* block = static_cast<TextBlock*>(Block());
    return {block->Characters(), block->length};
}

void Value::ThrowWrongKind(uint8_t wanted, std::string_view key) const {
    const std::string subject = key.empty() ? "the value" : fmt::format("\"{}\"", key);
    throw DataError(fmt::format("{} is {}, not {}", subject, KindName(Kind()), KindName(wanted)));
}
