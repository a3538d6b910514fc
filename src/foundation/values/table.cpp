/*
 * Implements the table as one shared run of entries, with a hash index beside it once there are
 * more than 24. Lookups go through `Storage::Find`, by plain text or by a whole `Value`, and both
 * forms must hash and match alike. The index holds places, not pointers, so it survives when the
 * entries move to a larger allocation but must be rebuilt when an entry changes its place. Handles
 * that share a block see each other's changes.
 */
#include "foundation/values/table.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <memory>

#include "foundation/values/data_error.h"

namespace {

constinit const Value ABSENT;

bool Matches(const Value& key, const Value& wanted) {
    return key.SameKey(wanted);
}

bool Matches(const Value& key, std::string_view wanted) {
    return key.Is<std::string_view>() && key.Text() == wanted;
}

size_t HashOf(const Value& key) {
    return key.KeyHash();
}

// Must equal `Value::KeyHash` for the same text, or an indexed table would miss string keys that
// were stored as values.
size_t HashOf(std::string_view key) {
    return std::hash<std::string_view>()(key);
}

[[noreturn]] void ThrowNullTable(std::string_view key) {
    throw DataError(fmt::format("cannot read \"{}\": its table is missing", key));
}

}  // namespace

/// The entries in order. A few are searched one by one; many get a hash index with open addressing.
class Table::Storage final : public Sequence<Entry> {
public:
    template <class Key>
    Entry* Find(const Key& key) const {
        if (index) {
            const uint32_t place = SlotFor(key);
            return place == FREE ? nullptr : begin() + place - 1;
        }
        for (Entry& entry : *this) {
            if (Matches(entry.key, key)) return &entry;
        }
        return nullptr;
    }

    // The key must not be present yet: `Set` looks it up first. A duplicate would find the old
    // entry's slot and redirect it.
    void Insert(Value&& key, Value&& value) {
        Append(std::move(key), std::move(value));
        if (size() <= MAX_UNINDEXED) return;
        // The 25th entry builds the first index, with bit_ceil(75) = 128 slots; the 65th makes 130
        // > 128 and leads to bit_ceil(195) = 256.
        if (size() * 2 > slotCount) return Reindex();
        SlotFor(end()[-1].key) = static_cast<uint32_t>(size());
    }

    void Reindex() {
        slotCount = size() > MAX_UNINDEXED ? std::bit_ceil(size() * 3) : 0;
        index = slotCount ? std::make_unique<uint32_t[]>(slotCount) : nullptr;
        for (uint32_t i = 0; index && i < size(); ++i) SlotFor(begin()[i].key) = i + 1;
    }

private:
    static constexpr size_t MAX_UNINDEXED = 24;
    static constexpr uint32_t FREE = 0;

    /// The slot that leads to `key`, or the free one where it belongs.
    template <class Key>
    uint32_t& SlotFor(const Key& key) const {
        // Linear probing. The mask wraps the probe round, which needs a power of two for
        // `slotCount`, and the search ends because at least half of the slots are free.
        for (size_t probe = HashOf(key);; ++probe) {
            uint32_t& slot = index[probe & (slotCount - 1)];
            if (slot == FREE || Matches(begin()[slot - 1].key, key)) return slot;
        }
    }

    std::unique_ptr<uint32_t[]> index;  ///< Places of entries, counted from 1. At most half full.
    size_t slotCount = 0;
};

Table::Table(std::initializer_list<Entry> entries) : Table(New(entries.size())) {
    for (const auto& [key, value] : entries) Set(key, value);
}

Table Table::New(size_t capacity) {
    Table table;
    // `Make` needs the subclass named, since it places the items right after an object of that
    // size. The new block's count of one passes to this handle.
    table.block = Storage::Make<Storage>(capacity);
    return table;
}

Table Table::Copy() const {
    Table copy = block ? New(size()) : Table();
    for (const auto& [key, value] : *this) copy.Set(key, value);
    return copy;
}

const Table::Entry* Table::begin() const {
    return block ? Entries()->begin() : nullptr;
}

const Table::Entry* Table::end() const {
    return block ? Entries()->end() : nullptr;
}

const Value& Table::operator[](std::string_view key) const {
    if (!block) ThrowNullTable(key);
    const Entry* entry = Entries()->Find(key);
    return entry ? entry->value : ABSENT;
}

const Value& Table::At(const Value& key) const {
    // Names a string key by its text and any other by its kind, such as "an integer".
    if (!block) ThrowNullTable(key.Or(KindName(key.Kind())));
    const Entry* entry = Entries()->Find(key);
    return entry ? entry->value : ABSENT;
}

bool Table::Has(std::string_view key) const {
    // Compares addresses, not values: a stored null lies in an entry, while a missing key gives
    // `ABSENT` itself. On a null table this throws, like any read.
    return &(*this)[key] != &ABSENT;
}

Color32 Table::GetColor32(std::string_view key, Color32 fallback, float opacity) const {
    Color32 color = Get(key, fallback);
    // Book data may hold an opacity past 0 to 1: such a thing is then clear or solid, not a wrapped-around alpha.
    color.a = static_cast<uint8_t>(std::clamp(ToInt(opacity * 255.0f), 0, 255));
    return color;
}

// Both arguments are copies of their own, so a caller may pass a value out of this same table
// although growing moves the entries.
void Table::Set(Value key, Value value) {
    if (key.IsNull()) throw DataError("a table key is null");
    if (!block) *this = New();
    if (Entry* entry = Entries()->Find(key)) {
        entry->value = std::move(value);
    } else {
        Entries()->Insert(std::move(key), std::move(value));
    }
}

void Table::Remove(std::string_view key) {
    Entry* entry = block ? Entries()->Find(key) : nullptr;
    if (!entry) return;
    Entries()->Erase(entry);
    // Erasing moved every later entry down one place, so the places in the index no longer hold.
    // At 24 entries or fewer this drops the index.
    Entries()->Reindex();
}

void Table::Clear() {
    if (!block) return;
    Entries()->Clear();
    Entries()->Reindex();
}

bool Table::operator==(const Table& other) const {
    if (!block != !other.block || size() != other.size()) return false;
    // Keys are unique and the sizes agree, so finding each entry of one table in the other is
    // enough. Two null tables have nothing to visit and are equal; a null and an empty one are
    // not.
    return std::all_of(begin(), end(), [&](const Entry& entry) {
        const Entry* match = other.Entries()->Find(entry.key);
        return match && match->value == entry.value;
    });
}

Table::Storage* Table::Entries() const {
    return static_cast<Storage*>(block);
}
