#pragma once

#include "foundation/values/value.h"

/// A shared map that keeps its entries in the order they came: `Table{{"id", 3}, {"nodes", List{owl, tree}}}`.
/// Keys are strings as a rule, but may be any value except null.
///
/// A null table iterates as empty and its first `Set` makes it, but reading a key of it throws `DataError`. Empty
/// braces give a null table: for an empty one write `New()`. Adding or removing a key ends the iterations in progress
/// and moves the values that references and views point into.
class Table : public SharedHandle {
public:
    struct Entry {
        Value key, value;
    };

    Table() = default;
    Table(std::nullptr_t) {}
    Table(std::initializer_list<Entry> entries);

    static Table New(size_t capacity = 0);
    /// Another table with the same entries; the tables and lists among its values stay shared.
    Table Copy() const;

    const Entry* begin() const;
    const Entry* end() const;
    size_t size() const { return end() - begin(); }
    bool empty() const { return size() == 0; }

    /// The value under `key`; null when there is none.
    const Value& operator[](std::string_view key) const;
    const Value& operator[](int key) const { return At(key); }
    const Value& At(const Value& key) const;
    /// True also for a key that holds null, which every other read takes as absent.
    bool Has(std::string_view key) const;

    /// The strict read: an absent key gives `T`'s empty value, and a value of another kind throws `DataError`.
    template <ValueKind T>
    T Get(std::string_view key) const {
        return (*this)[key].As<T>(key);
    }

    /// The lenient read: anything but a `T` gives `fallback`. Kinds are exact, so read numbers with `GetFloat` and
    /// `GetInt` where a book may hold any of the three.
    template <ValueKind T>
    T Get(std::string_view key, T fallback) const {
        return (*this)[key].Or<T>(std::move(fallback));
    }
    std::string Get(std::string_view key, const char* fallback) const { return (*this)[key].Or(fallback); }

    /// Any number; everything else gives `fallback`.
    float GetFloat(std::string_view key, float fallback = 0) const { return (*this)[key].AsFloat(fallback); }
    /// Any number, truncated; an absent key gives `fallback`, and a value of another kind throws `DataError`.
    int GetInt(std::string_view key, int fallback = 0) const { return (*this)[key].AsInt(fallback, key); }
    /// The colour or `fallback`, with its alpha replaced by `opacity`.
    Color32 GetColor32(std::string_view key, Color32 fallback, float opacity = 1) const;

    /// A key that is already there keeps its place. A null key throws `DataError`.
    void Set(Value key, Value value);
    void Remove(std::string_view key);
    void Clear();

    /// Compares contents, in any order.
    bool operator==(const Table& other) const;

private:
    class Storage;

    Storage* Entries() const;
};
