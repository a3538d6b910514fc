// decode: a book of 10,000 nodes decoded from its data file and freed, against msgpack-cxx decoding the same tree.
#include <msgpack.hpp>
#include <type_traits>

#include "books.h"
#include "foundation/codecs/bor.h"
#include "foundation/values/visit.h"
#include "measure.h"
#include "row.h"

namespace {

constexpr int NODES = 10'000, REPEATS = 15;

using Packer = msgpack::packer<msgpack::sbuffer>;

template <class T>
constexpr bool IS_VECTOR = std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>;

// Pack and PackVisitor call each other to walk nested tables and lists.
void Pack(Packer& out, const Value& value);

template <class Vector>
void PackVector(Packer& out, const Vector& vector) {
    // msgpack writes the count ahead of the items, so exactly this many must follow.
    out.pack_array(Vector::length());
    for (int i = 0; i < Vector::length(); ++i) out.pack_float(vector[i]);
}

/// The same tree in msgpack's terms: tables are maps, lists arrays, vectors and colours arrays of numbers, and typed
/// arrays flat arrays of their numbers, which is the kindest form for msgpack.
struct PackVisitor {
    Packer& out;

    void operator()(std::nullptr_t) const { out.pack_nil(); }
    void operator()(std::string_view text) const {
        out.pack_str(text.size());
        out.pack_str_body(text.data(), text.size());
    }
    void operator()(const Table& table) const {
        out.pack_map(table.size());
        for (const Table::Entry& entry : table) Pack(out, entry.key), Pack(out, entry.value);
    }
    void operator()(const List& list) const {
        out.pack_array(list.size());
        for (const Value& item : list) Pack(out, item);
    }
    // Three Vec3 become one array of 9 floats with a single header. Other items go through the
    // overload for their own type.
    template <class Item>
    void operator()(const Array<Item>& array) const {
        if constexpr (IS_VECTOR<Item>) {
            out.pack_array(array.size() * Item::length());
            for (const Item& item : array) {
                for (int i = 0; i < Item::length(); ++i) out.pack_float(item[i]);
            }
        } else {
            out.pack_array(array.size());
            for (const Item& item : array) (*this)(item);
        }
    }
    void operator()(bool value) const { out.pack(value); }
    void operator()(int value) const { out.pack(value); }
    void operator()(float value) const { out.pack_float(value); }
    void operator()(double value) const { out.pack_double(value); }
    void operator()(DateTime value) const { out.pack_double(value.seconds); }
    void operator()(uint8_t value) const { out.pack(value); }
    void operator()(Color value) const { PackVector(out, Vec4(value.r, value.g, value.b, value.a)); }
    // One number with red in the top byte: {1, 2, 3, 4} becomes 0x01020304. Red is widened first,
    // as 255 << 24 does not fit an int.
    void operator()(Color32 value) const { out.pack(uint32_t(value.r) << 24 | value.g << 16 | value.b << 8 | value.a); }
    // The constraint makes this a closer match than the catch-all below, with which a vector would
    // otherwise be ambiguous.
    template <class Vector>
        requires IS_VECTOR<Vector>
    void operator()(const Vector& vector) const {
        PackVector(out, vector);
    }
    // As a template it matches an unlisted type exactly, before a conversion could choose, say,
    // the int overload, so that a new kind fails aloud instead of being packed as another.
    template <class Other>
    void operator()(const Other&) const {
        throw WrongResult("a book holds a kind that msgpack is not given");
    }
};

void Pack(Packer& out, const Value& value) {
    Visit(value, PackVisitor{out});
}

// Counts the value itself and the tables nested in it: {a: {}, b: [{}, 1]} gives 3. Typed arrays
// are not entered.
int CountTables(const Value& value) {
    int count = value.Is<Table>();
    if (value.Is<Table>()) {
        for (const Table::Entry& entry : value.As<Table>()) count += CountTables(entry.value);
    } else if (value.Is<List>()) {
        for (const Value& item : value.As<List>()) count += CountTables(item);
    }
    return count;
}

// The counterpart of CountTables for msgpack's tree; flat arrays are entered here but hold no
// maps, so the two counts agree.
int CountMaps(const msgpack::object& object) {
    int count = 0;
    if (object.type == msgpack::type::MAP) {
        ++count;
        for (uint32_t i = 0; i < object.via.map.size; ++i) count += CountMaps(object.via.map.ptr[i].val);
    } else if (object.type == msgpack::type::ARRAY) {
        for (uint32_t i = 0; i < object.via.array.size; ++i) count += CountMaps(object.via.array.ptr[i]);
    }
    return count;
}

// Built at the first call and shared, so neither side's timed part includes building it.
const Table& BookTable() {
    static const Table table = BenchBooks::NodesBook(NODES).ToTable();
    return table;
}

double Ours() {
    const Bytes data = BOR::Encode(BookTable());
    Check(CountTables(BOR::Decode(data)) == CountTables(BookTable()), "the decoded book lacks tables");
    // The decoded value is a temporary that dies within the timed call, so the time covers freeing
    // it as well.
    return Measure::MedianTime(REPEATS, [&] { Measure::Use(BOR::Decode(data).Kind()); }) * 1e3;
}

double Reference() {
    msgpack::sbuffer buffer;
    Packer packer(buffer);
    Pack(packer, BookTable());
    // unpack returns a handle that owns the tree, so the object from get() has to be used in the
    // same expression.
    Check(CountMaps(msgpack::unpack(buffer.data(), buffer.size()).get()) == CountTables(BookTable()),
          "msgpack's tree lacks maps");
    return Measure::MedianTime(REPEATS,
                               [&] { Measure::Use(msgpack::unpack(buffer.data(), buffer.size()).get().type); }) *
           1e3;
}

}  // namespace

std::vector<Row> DecodeRows() {
    return {RatioRow("decode 10,000 nodes", "ms", Ours, Reference, 1.0)};
}
