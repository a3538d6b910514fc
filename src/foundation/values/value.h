#pragma once

#include <concepts>
#include <cstring>
#include <string>
#include <string_view>

#include "foundation/values/array.h"

/// One value of a decoded tree: any of `ValueKinds`, in 24 bytes. Numbers, vectors and short strings lie inside it;
/// the rest is shared between copies. Kinds are exact: 1, 1.0f and 1.0 are three different values. Text is UTF-8.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(const char* text) : Value(std::string_view(text)) {}
    Value(const std::string& text) : Value(std::string_view(text)) {}
    Value(std::string_view text) {
        cell.kind = KIND_OF<std::string_view>;
        if (text.size() > INLINE_SIZE) {
            ShareText(text);
        } else {
            cell.length = static_cast<uint8_t>(text.copy(cell.bytes, text.size()));
        }
    }
    /// A null table, list or array makes the null value.
    template <ValueKind T>
    Value(T content) {
        cell.kind = KIND_OF<T>;
        if constexpr (std::derived_from<T, SharedHandle>) {
            Share(std::exchange(content.block, nullptr));
        } else if constexpr (LIES_INLINE<T>) {
            std::memcpy(cell.bytes, &content, sizeof content);
        } else {
            Share(new Box<T>(std::move(content)));
        }
    }

    Value(const Value& other) : cell(other.cell) {
        if (IsShared()) Block()->Retain();
    }
    Value(Value&& other) noexcept : cell(std::exchange(other.cell, {})) {}
    Value& operator=(Value other) noexcept {
        std::swap(cell, other.cell);
        return *this;
    }
    ~Value() {
        if (IsShared()) Block()->Release();
    }

    uint8_t Kind() const { return cell.kind; }
    bool IsNull() const { return Is<std::nullptr_t>(); }
    template <ValueKind T>
    bool Is() const {
        return cell.kind == KIND_OF<T>;
    }

    /// The strict read: null gives `T`'s empty value, and another kind throws a `DataError` that names `key`.
    template <ValueKind T>
    T As(std::string_view key = {}) const {
        if (Is<T>()) return Content<T>();
        if (!IsNull()) ThrowWrongKind(KIND_OF<T>, key);
        return T();
    }

    /// The lenient read: anything but a `T` gives `fallback`.
    template <ValueKind T>
    T Or(T fallback) const {
        return Is<T>() ? Content<T>() : std::move(fallback);
    }
    std::string Or(const char* fallback) const { return std::string(Or<std::string_view>(fallback)); }

    /// An integer, a single or a double as a float; anything else gives `fallback`.
    float AsFloat(float fallback = 0) const;
    /// An integer, a single or a double, truncated; null gives `fallback`, and another kind throws as in `As`.
    int AsInt(int fallback = 0, std::string_view key = {}) const;

    /// The text of a string, empty for other kinds. It may lie inside this value: use it while that stays in place.
    std::string_view Text() const {
        if (!Is<std::string_view>()) return {};
        return IsShared() ? SharedText() : std::string_view(cell.bytes, cell.length);
    }

    /// Whether both are the same table key: strings compare by text, collections by identity, the rest by bits.
    bool SameKey(const Value& other) const {
        if (std::memcmp(&cell, &other.cell, sizeof cell) == 0) return true;
        return IsShared() && Is<std::string_view>() && Text() == other.Text();
    }
    size_t KeyHash() const;

    /// Compares kinds and contents, all the way down.
    bool operator==(const Value& other) const;

private:
    static constexpr size_t INLINE_SIZE = 22;
    static constexpr uint8_t SHARED = 0xFF;

    /// glm's vectors are plain numbers, though their constructors keep them from being trivially copyable.
    template <class T>
    static constexpr bool LIES_INLINE = std::is_trivially_destructible_v<T> && sizeof(T) <= INLINE_SIZE;

    /// Bytes that are not in use stay zero, so that cells can be compared whole.
    struct alignas(void*) Cell {
        char bytes[INLINE_SIZE];
        uint8_t length;  ///< Of an inline string; or `SHARED` when `bytes` point to a block.
        uint8_t kind;
    };

    template <class T>
    struct Box final : SharedBlock {
        explicit Box(T content) : content(std::move(content)) {}
        const T content;
    };

    template <class T>
    T Content() const {
        if constexpr (KIND_OF<T> == KIND_OF<std::string_view>) {
            return T(Text());
        } else if constexpr (std::derived_from<T, SharedHandle>) {
            T handle;
            (handle.block = Block())->Retain();
            return handle;
        } else if constexpr (LIES_INLINE<T>) {
            return Load<T>();
        } else {
            return static_cast<const Box<T>*>(Block())->content;
        }
    }

    template <class T>
    T Load() const {
        T content;
        // What lies inline may be a block's address, whose size is meant.
        // NOLINTNEXTLINE(bugprone-sizeof-expression)
        std::memcpy(static_cast<void*>(&content), cell.bytes, sizeof(T));
        return content;
    }

    bool IsShared() const { return cell.length == SHARED; }
    SharedBlock* Block() const { return Load<SharedBlock*>(); }

    /// Takes over one count of `block`.
    void Share(SharedBlock* block) {
        std::memcpy(cell.bytes, static_cast<const void*>(&block), sizeof(SharedBlock*));
        if (block) cell.length = SHARED;
        if (!block) cell.kind = KIND_OF<std::nullptr_t>;
    }

    void ShareText(std::string_view text);
    std::string_view SharedText() const;
    [[noreturn]] void ThrowWrongKind(uint8_t wanted, std::string_view key) const;

    Cell cell{};
};
