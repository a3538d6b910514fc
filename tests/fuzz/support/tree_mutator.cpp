/*
 * Decodes a BOR document, changes a few places in its tree and encodes it again, or leaves the
 * bytes to libFuzzer's own mutation. Mutate makes one to four changes, each through a new Mutation
 * that walks the tree into slots and ids, then alters one or two slots at random. Slots hold
 * handles into that same tree, so a change shows in the root that Mutate encodes.
 */
#include "fuzz/support/tree_mutator.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "foundation/codecs/bor.h"
#include "foundation/values/data_error.h"
#include "foundation/values/table.h"

namespace TreeMutator {
namespace {

/// One in this many runs spoils bytes rather than the tree.
constexpr unsigned BYTE_LEVEL_SHARE = 8;
/// A mutation is a few changes at once, so that faults that need two of them are found too.
constexpr int MAX_CHANGES = 4;

// Several lie just past the range of a narrower type: 3.5e38 exceeds the largest float, about
// 3.4e38, and 2147483648.0 is one more than the largest int.
const double EXTREMES[] = {0.0,
                           -0.0,
                           -1.0,
                           1e-45,
                           1e38,
                           -1e38,
                           3.5e38,
                           1e300,
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(),
                           2147483648.0,
                           -2147483649.0,
                           65536.0,
                           1e9};
const int EXTREME_INTS[] = {
    0, -1, 1, 2, 255, 256, 65535, 1 << 20, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};

/// A place in the tree that holds a value: an entry of a table or an item of a list.
struct Slot {
    // Either table and key are set, or list and index; a null table means that the slot is in a
    // list.
    Table table;
    List list;
    Value key;
    size_t index = 0;

    Value Get() const { return table ? table.At(key) : list[index]; }
    void Set(Value value) {
        if (table) {
            table.Set(key, std::move(value));
        } else {
            list.Set(index, std::move(value));
        }
    }
    void Remove() {
        if (table) {
            table.Remove(key.Text());
        } else {
            list.RemoveAt(index);
        }
    }
};

class Mutation {
public:
    // The parameter has been moved from by now, so the walk must start at the member.
    Mutation(Value root, uint32_t seed) : root(std::move(root)), random(seed) { Collect(this->root, 0); }

    bool Empty() const { return slots.empty(); }

    void Change() {
        Slot& slot = slots[Pick(slots.size())];
        switch (Pick(7)) {
            case 0: slot.Remove(); break;
            case 1: slot.Set(OtherKind()); break;
            case 2: slot.Set(Extreme()); break;
            case 3: CrossId(slot); break;
            case 4: slot.Set(Copy(slots[Pick(slots.size())].Get())); break;
            case 5: SwapWith(slot, slots[Pick(slots.size())]); break;
            default: slot.Set(Nudged(slot.Get())); break;
        }
    }

    const Value& Root() const { return root; }

private:
    static constexpr int MAX_DEPTH = 64;

    // Both bounds are inclusive, and count must not be 0, since count - 1 would wrap round to the
    // largest size_t.
    size_t Pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); }

    void Collect(const Value& value, int depth) {
        if (depth > MAX_DEPTH) return;
        if (const Table table = value.Or<Table>(nullptr)) {
            for (const auto& [key, item] : table) {
                // Entries under other keys get no slot and are not walked, as Remove works on the
                // key's text.
                if (!key.Is<std::string_view>()) continue;
                slots.push_back({.table = table, .key = key});
                Collect(item, depth + 1);
            }
        } else if (const List list = value.Or<List>(nullptr)) {
            for (size_t i = 0; i < list.size(); ++i) {
                slots.push_back({.list = list, .index = i});
                Collect(list[i], depth + 1);
            }
        }
        // An int has no children, so the last slot is still the one pushed for it; only an int at
        // the root finds no slots.
        if (value.Is<int>() && IsIdKey(slots.empty() ? Value() : slots.back().key)) ids.push_back(value.As<int>());
    }

    static bool IsIdKey(const Value& key) {
        const std::string_view name = key.Text();
        return name.ends_with("id") || name.ends_with("Id") || name.ends_with("ID") || name.ends_with("Ids");
    }

    Value OtherKind() {
        switch (Pick(12)) {
            case 0: return nullptr;
            case 1: return std::string(Pick(3) ? 1 : 5000, 'x');
            case 2: return Table::New();
            case 3: return List::New();
            case 4: return Pick(2) == 0;
            case 5: return EXTREME_INTS[Pick(std::size(EXTREME_INTS))];
            case 6: return static_cast<float>(EXTREMES[Pick(std::size(EXTREMES))]);
            case 7: return EXTREMES[Pick(std::size(EXTREMES))];
            case 8: return Vec3(static_cast<float>(EXTREMES[Pick(std::size(EXTREMES))]));
            case 9: return Color32{255, 0, 0, 0};
            case 10: return List{root.Or<Table>(nullptr) ? Value(1) : Value("x")};
            default: return IntArray{-1, 0, std::numeric_limits<int>::max()};
        }
    }

    Value Extreme() {
        if (Pick(2)) return EXTREME_INTS[Pick(std::size(EXTREME_INTS))];
        const double number = EXTREMES[Pick(std::size(EXTREMES))];
        return Pick(2) ? Value(static_cast<float>(number)) : Value(number);
    }

    /// An id of something else in the tree, or of nothing.
    void CrossId(Slot& slot) {
        if (ids.empty() || Pick(4) == 0) {
            slot.Set(EXTREME_INTS[Pick(std::size(EXTREME_INTS))]);
        } else {
            slot.Set(ids[Pick(ids.size())]);
        }
    }

    /// A value of the same kind, changed a little: a number off by one, a string cut short, a list reordered.
    Value Nudged(const Value& value) {
        // Adds -1, 0 or 1 in 64 bits, so that the largest int plus one does not overflow before
        // the cast wraps it to the smallest.
        if (value.Is<int>()) return static_cast<int>(value.As<int>() + static_cast<int64_t>(Pick(3)) - 1);
        if (value.Is<float>()) return value.As<float>() * -1.0f;
        if (value.Is<double>()) return value.As<double>() * 1e6;
        // The + 1 lets the whole length be drawn and keeps the count above 0 for an empty string:
        // "abc" keeps 0 to 3 bytes.
        if (value.Is<std::string_view>()) return std::string(value.Text().substr(0, Pick(value.Text().size() + 1)));
        // Swaps the ends of a copy, so [a, b, c] becomes [c, b, a]; shorter lists and the
        // remaining kinds go to OtherKind.
        if (const List list = value.Or<List>(nullptr); list && list.size() > 1) {
            List reordered = Copy(list).As<List>();
            const Value first = reordered[0];
            reordered.Set(0, reordered[reordered.size() - 1]);
            reordered.Set(reordered.size() - 1, first);
            return reordered;
        }
        return OtherKind();
    }

    static void SwapWith(Slot& slot, Slot& other) {
        // Both copies are taken before either write. If one slot lies inside the other, the inner
        // value ends up in the outer's place, as the outer's old content leaves the tree.
        const Value mine = Copy(slot.Get()), theirs = Copy(other.Get());
        slot.Set(theirs);
        other.Set(mine);
    }

    /// A copy that shares nothing, so that no change makes the tree hold itself.
    static Value Copy(const Value& value) {
        try {
            return BOR::Decode(BOR::Encode(value));
        } catch (const DataError&) {
            return nullptr;
        }
    }

    Value root;
    std::mt19937 random;
    std::vector<Slot> slots;
    std::vector<int> ids;
};

}  // namespace

bool Mutate(Bytes& document, size_t maxSize, uint32_t seed) {
    Value root;
    try {
        root = BOR::Decode(document);
    } catch (const DataError&) {
        return false;
    }
    std::mt19937 random(seed);
    const int changes = 1 + static_cast<int>(random() % MAX_CHANGES);
    for (int i = 0; i < changes; ++i) {
        // Slots are gathered afresh, since a change may remove the places that were gathered before.
        Mutation mutation(root, random());
        if (mutation.Empty()) return false;
        mutation.Change();
    }
    Bytes mutated = BOR::Encode(root);
    if (mutated.size() > maxSize) return false;
    // The document is replaced only here, so a false return leaves it as it was.
    document = std::move(mutated);
    return true;
}

}  // namespace TreeMutator

size_t MutateDocument(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    Bytes document(data, data + size);
    // Seed 16 goes straight to bytes, as 16 % 8 is 0; seed 17 tries the tree first and falls back
    // to bytes when Mutate returns false, with data still unchanged.
    if (seed % TreeMutator::BYTE_LEVEL_SHARE != 0 && TreeMutator::Mutate(document, maxSize, seed)) {
        // The result fits, since Mutate returns true only for at most maxSize bytes.
        std::memcpy(data, document.data(), document.size());
        return document.size();
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
