/*
 * Reads binary property lists by object index. The constructor takes the sizes, the root and the
 * offset table from the trailer; after that each access looks up an offset, starts a new reader
 * there and decodes by the marker it finds. Callers can walk dictionaries and arrays as lists of
 * indexes, or have a whole subtree expanded into tables and lists. Expansion is recursive and
 * works against a depth and an allowance that belong to the instance, so one expansion must end
 * before another begins.
 */
#include "foundation/codecs/plist.h"
#include "foundation/codecs/plist/format.h"
#include "foundation/codecs/support/byte_reader.h"
#include "foundation/codecs/support/nesting.h"
#include "foundation/values/unicode.h"

using namespace PlistFormat;

namespace {

/// Objects may be shared, so a small file could stand for a tree of any size. It may expand to this many values and
/// bytes of text or data for each of its own bytes, and a little more.
constexpr size_t EXPANSION_FACTOR = 16, EXPANSION_MARGIN = 1 << 16;

// The low four bits are the power of two of the width: marker 0x11 means two bytes. Of a wider
// integer the low 32 bits remain.
uint32_t ReadInteger(ByteReader& in, uint8_t marker) {
    return static_cast<uint32_t>(in.Big(1 << (marker & COUNT_BITS)));
}

// 0x53 holds its count, 3. 0x5F says that an integer follows, so 0x5F 0x10 0x14 gives 20.
size_t ReadCount(ByteReader& in, uint8_t marker) {
    return (marker & COUNT_BITS) == COUNT_BITS ? ReadInteger(in, in.Byte()) : marker & COUNT_BITS;
}

double ReadDouble(ByteReader& in) {
    return std::bit_cast<double>(in.Big(sizeof(double)));
}

Value ReadReal(ByteReader& in, uint8_t marker) {
    if (marker == SINGLE) return double{std::bit_cast<float>(static_cast<uint32_t>(in.Big(sizeof(float))))};
    return marker == DOUBLE ? Value(ReadDouble(in)) : Value();
}

std::string ReadUtf16(ByteReader& in, size_t length) {
    // `length` counts code units of two bytes. `Claim` refuses an absurd one before the string is
    // allocated, and `Big` still throws if the second half of the bytes is missing.
    std::u16string units(in.Claim(length), 0);
    for (char16_t& unit : units) unit = static_cast<char16_t>(in.Big(sizeof unit));
    return Unicode::FromUtf16(units);
}

/// So many numbers of `size` bytes each.
template <class Number>
std::vector<Number> ReadNumbers(ByteReader& in, size_t count, size_t size) {
    // With no size, `Big` would consume nothing and each number would come out as 0, a valid
    // index.
    if (size == 0) throw DataError("the property list gives its offsets or references no size");
    std::vector<Number> numbers(in.Claim(count));
    // The cap keeps large numbers from wrapping into valid ones. As an index, 0xFFFFFFFF would
    // otherwise become -1, which is `ROOT`; capped, it fails the check in `Open`.
    for (Number& number : numbers) number = static_cast<Number>(std::min<uint64_t>(in.Big(size), INT32_MAX));
    return numbers;
}

// Taking the bytes before `position` makes an offset beyond the end throw. Each reader starts with
// a full claim, so counts are bounded for one object at a time, and `Spend` has to bound their
// sum.
ByteReader ReaderAt(ByteView data, size_t position) {
    ByteReader in(data);
    in.Take(position);
    return in;
}

}  // namespace

Value Plist::Decode(ByteView data) {
    return data.size() <= TRAILER_SIZE ? Value() : Plist(Bytes(data.begin(), data.end())).Decode();
}

Plist::Plist(Bytes bytes) : data(std::move(bytes)) {
    if (data.size() <= TRAILER_SIZE) throw DataError("the property list is too short");
    // The fields must be read in the order of the file: after 6 bytes of padding come two sizes of
    // a byte each, then the object count, the root and the table's position in 8 bytes each, which
    // makes 32.
    ByteReader trailer = ReaderAt(data, data.size() - TRAILER_SIZE + TRAILER_PADDING);
    const auto field = [&] { return static_cast<uint32_t>(trailer.Big(TRAILER_FIELD_SIZE)); };
    const size_t offsetSize = trailer.Byte();
    referenceSize = trailer.Byte();
    const size_t count = field();
    root = static_cast<int>(std::min<uint32_t>(field(), INT32_MAX));
    ByteReader table = ReaderAt(data, field());
    offsets = ReadNumbers<uint32_t>(table, count, offsetSize);
    // As long as `offsets`, so an index that `Open` has accepted is valid here too.
    strings.resize(count);
}

Value Plist::GetValue(int index) {
    // Each call starts afresh: a file of 1,000 bytes may expand to 16,000 + 65,536 = 81,536 units.
    // `ROOT` is resolved here because `Expand` uses the index directly on `strings`.
    allowance = data.size() * EXPANSION_FACTOR + EXPANSION_MARGIN;
    return Expand(index == ROOT ? root : index);
}

Table Plist::GetHashtable(int index) {
    return KindAt(index) == DICT ? GetValue(index).As<Table>() : Table();
}

List Plist::GetArrayList(int index) {
    return KindAt(index) == ARRAY ? GetValue(index).As<List>() : List();
}

std::optional<Plist::Dict> Plist::GetDict(int index) {
    if (KindAt(index) != DICT) return std::nullopt;
    const Indexes references = References(index);
    const size_t count = references.size() / 2;
    Dict dict;
    // Keys fill the first half and values the second: references 3, 4, 5, 6 pair key 3 with value
    // 5 and key 4 with value 6. Values stay undecoded, and a key that is no string becomes empty,
    // where `ExpandDict` throws.
    for (size_t i = 0; i < count; ++i) dict.push_back({GetString(references[i]).value_or(""), references[count + i]});
    return dict;
}

std::optional<Plist::Indexes> Plist::GetArray(int index) {
    return KindAt(index) == ARRAY ? std::optional(References(index)) : std::nullopt;
}

std::optional<std::string> Plist::GetString(int index) {
    const uint8_t kind = KindAt(index);
    return kind == ASCII || kind == UTF16 ? std::optional(GetValue(index).As<std::string>()) : std::nullopt;
}

int Plist::GetInt(int index) {
    return ToInt(GetNumber(index));
}

double Plist::GetNumber(int index) {
    const Value number = GetScalar(index);
    // The inner `Or` turns an integer into the fallback for the outer one, so 7 gives 7.0, 2.5
    // stays, and a string gives 0.
    return number.Or<double>(number.Or(0));
}

ByteReader Plist::Open(int index) const {
    // A negative index other than `ROOT` becomes a huge `size_t` and fails the check below.
    const size_t place = index == ROOT ? root : index;
    if (place >= offsets.size()) throw DataError("the property list refers to an object that it does not have");
    return ReaderAt(data, offsets[place]);
}

uint8_t Plist::KindAt(int index) const {
    return Open(index).Byte() & KIND_BITS;
}

Plist::Indexes Plist::References(int index) const {
    ByteReader in = Open(index);
    const uint8_t marker = in.Byte();
    const size_t count = ReadCount(in, marker);
    return ReadNumbers<int>(in, (marker & KIND_BITS) == DICT ? count * 2 : count, referenceSize);
}

Value Plist::GetScalar(int index) const {
    ByteReader in = Open(index);
    const uint8_t marker = in.Byte();
    switch (marker & KIND_BITS) {
        case NULL_VALUE: return marker == NULL_VALUE ? Value() : Value(marker == TRUE_VALUE);
        case INTEGER: return static_cast<int>(ReadInteger(in, marker));
        case REAL: return ReadReal(in, marker);
        case DATE_KIND: return marker == DATE ? DateTime{EPOCH + ReadDouble(in)} : DateTime();
        case DATA: return ByteArray::From(in.Take(ReadCount(in, marker)));
        case ASCII: return Unicode::FromAscii(AsText(in.Take(ReadCount(in, marker))));
        case UTF16: return ReadUtf16(in, ReadCount(in, marker));
        default: return {};
    }
}

Value Plist::Expand(int index) {
    const uint8_t kind = KindAt(index);
    if (kind == ARRAY) return ExpandArray(References(index));
    if (kind == DICT) return ExpandDict(References(index));
    // `KindAt` has already checked the index. A string found here costs no allowance for its text.
    if (!strings[index].IsNull()) return strings[index];
    Value scalar = GetScalar(index);
    Spend(scalar.Text().size() + scalar.Or(ByteArray()).size());
    if (scalar.Is<std::string>()) strings[index] = scalar;
    return scalar;
}

List Plist::ExpandArray(const Indexes& references) {
    const Nesting level(depth);
    Spend(references.size());
    List list = List::New(references.size());
    for (const int reference : references) list.Add(Expand(reference));
    return list;
}

Table Plist::ExpandDict(const Indexes& references) {
    const Nesting level(depth);
    // Charged before the table is allocated, and for keys and values alike.
    Spend(references.size());
    const size_t count = references.size() / 2;
    Table table = Table::New(count);
    for (size_t i = 0; i < count; ++i) {
        const Value key = Expand(references[i]);
        if (!key.Is<std::string>()) throw DataError("a table key is not a string");
        table.Set(key, Expand(references[count + i]));
    }
    return table;
}

void Plist::Spend(size_t amount) {
    // Compared before subtracting, as an unsigned allowance would wrap. Ten arrays that each hold
    // the next one ten times are a small file but 10^10 values; the allowance runs out long before
    // that.
    if (amount > allowance) throw DataError("the property list expands far beyond its size");
    allowance -= amount;
}
