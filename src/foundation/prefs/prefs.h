#pragma once

#include <optional>

#include "engine/core/bytes.h"
#include "foundation/values/table.h"

/// What the application remembers between runs. Nothing is written until its owner saves it. Errors of the file
/// system reach the caller. Main thread only.
namespace Prefs {

/// One store: a table, and the file that its id names. Two stores of one id do not see each other's changes.
class Data {
public:
    /// Reads the file. One that cannot be decoded is set aside, with a log line, and the store starts empty.
    explicit Data(std::string id, bool temporary = false);
    Data(Data&&) = default;
    Data& operator=(Data&&) = default;

    const Table::Entry* begin() const { return data.begin(); }
    const Table::Entry* end() const { return data.end(); }

    const Value& operator[](std::string_view key) const { return data[key]; }
    bool HasKey(std::string_view key) const { return data.Has(key); }

    /// Strict and lenient, as those of `Table`.
    template <ValueKind T>
    T Get(std::string_view key) const {
        return data.Get<T>(key);
    }
    template <ValueKind T>
    T Get(std::string_view key, T fallback) const {
        return data.Get<T>(key, std::move(fallback));
    }
    std::string Get(std::string_view key, const char* fallback) const { return data.Get(key, fallback); }

    void Set(std::string_view key, Value value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// The live table. Changes made through it do not make the store dirty.
    Table GetData() const { return data; }
    /// Adopts `table` itself, not a copy.
    void SetData(Table table);

    bool Dirty() const { return dirty; }
    /// Writes the file when the store is dirty or `force` is set. A failure leaves the old file whole and the store
    /// dirty.
    void Save(bool force = false);

private:
    std::string id;
    bool temporary = false;
    bool dirty = false;
    size_t initialSize = 0;  ///< Of the file as it was read, which sizes the buffer of every save.
    Table data;
};

/// The shared store "defaults", loaded on first use. The functions below act on it.
Data& DefaultPrefs();

void Set(std::string_view key, Value value);
Value Get(std::string_view key);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
void Save(bool force = false);

template <ValueKind T>
T Get(std::string_view key) {
    return DefaultPrefs().Get<T>(key);
}

template <ValueKind T>
T Get(std::string_view key, T fallback) {
    return DefaultPrefs().Get<T>(key, std::move(fallback));
}

std::string Get(std::string_view key, const char* fallback);

// Whole files. An empty id names no file.

/// Whatever `id` holds, the path stays in the persistent data folder, or with `temporary` in the cache folder.
std::string GetPath(std::string_view id, bool temporary = false);
std::optional<Bytes> Read(std::string_view id, bool temporary = false);
void Write(std::string_view id, ByteView bytes, bool temporary = false);
void Remove(std::string_view id, bool temporary = false);

Data Load(std::string id, bool temporary = false);
void Save(std::string_view id, const Value& value, bool temporary = false);
/// The file's root value; null when there is no file or it cannot be decoded. `size` takes the file's length.
Value LoadValue(std::string_view id, bool temporary = false, size_t* size = nullptr);

template <ValueKind T>
T Load(std::string_view id, bool temporary = false) {
    return LoadValue(id, temporary).As<T>(id);
}

}  // namespace Prefs
