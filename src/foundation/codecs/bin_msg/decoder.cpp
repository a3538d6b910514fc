/*
 * Rebuilds a tree of values from its binary form in one forward pass. Each value starts with a
 * byte that tells its kind, and lists, tables, arrays and objects call back into Get for the
 * values inside them. Strings and objects enter two tables as they are read, and later references
 * name them by index, so values must be read in exactly the order they were written. Along the way
 * the decoder tracks how deeply values nest, references included, and malformed input ends in a
 * DataError.
 */
#include <fmt/core.h>

#include <algorithm>

#include "foundation/codecs/bin_msg.h"
#include "foundation/codecs/bin_msg/format.h"
#include "foundation/codecs/support/byte_reader.h"
#include "foundation/codecs/support/nesting.h"
#include "foundation/codecs/support/packed_time.h"
#include "foundation/values/composites.h"
#include "foundation/values/unicode.h"

namespace BinMsg {
namespace {

// Tests two ranges and a few single codes, so it depends on the order of the constants. It knows
// INT and UINT but not necessarily their short forms, so the code goes through Canonical first.
bool IsTypeCode(uint8_t code) {
    constexpr uint8_t NAMED[] = {ANY_TYPE, BOOL_TYPE, OBJECT_TYPE, STRING_TYPE, TABLE_TYPE, LIST_TYPE};
    return (code >= BYTE && code <= OTHER) || (code >= RANK_1_TYPE && code <= STACK_TYPE) ||
           std::ranges::count(NAMED, code);
}

/// Of the codes that mean one type, the one that is written.
uint8_t Canonical(uint8_t code) {
    if (code == INT_IN_1 || code == INT_IN_2) return INT;
    if (code == UINT_IN_2) return UINT;
    return code == OTHER_OBJECT_TYPE ? uint8_t{OBJECT_TYPE} : code;
}

class Decoder {
public:
    // The first two header bytes give the table sizes in pages, less one: 0 means one page and 3
    // means four.
    Decoder(ByteView data, std::span<const ObjectType> types)
        : in(data.subspan(HEADER_SIZE)),
          types(types),
          stringSlots((data[0] + 1) * TABLE_PAGE),
          objectSlots((data[1] + 1) * TABLE_PAGE) {}

    // The tests run upwards through the tag values, so their order matters. A near reference keeps
    // the high part of its index in the tag: NEAR_STRING + 1 followed by the byte 5 is index 1 <<
    // 8 | 5 = 261.
    Value Get() {
        const uint8_t first = in.Byte();
        if (first < FAR_STRING) return GetFixed(first);
        if (first == FAR_STRING) return StringAt(in.Little<uint16_t>());
        if (first < ASCII) return StringAt((first - NEAR_STRING) << 8 | in.Byte());
        return GetCounted(first & KIND_BITS, GetCount(first));
    }

private:
    /// With how deep it reaches, as a chain of references can nest objects further than the document does.
    struct KnownObject {
        Value record;
        // Levels its contents reach below its own: 3 when it stands at depth 2 and they reach 5.
        int height;
    };

    Value GetFixed(uint8_t tag) {
        switch (tag) {
            case TRUE_VALUE: return true;
            case FALSE_VALUE: return false;
            case BYTE: return in.Byte();
            case CHAR: return in.Little<char16_t>();
            case SHORT: return in.Little<int16_t>();
            case USHORT: return in.Little<uint16_t>();
            case INT_IN_1:
            case INT_IN_2:
            case INT: return GetInt(tag);
            case UINT_IN_2: return uint32_t{in.Little<uint16_t>()};
            case UINT: return in.Little<uint32_t>();
            case LONG: return in.Little<int64_t>();
            case ULONG: return in.Little<uint64_t>();
            case FLOAT: return in.Little<float>();
            case DOUBLE: return in.Little<double>();
            case DATE_TIME: return PackedTime::Unpack(in.Little<uint32_t>());
            case VECTOR2: return in.Little<Vec2>();
            case VECTOR3: return in.Little<Vec3>();
            case VECTOR4: return in.Little<Vec4>();
            case COLOR: return Color(in.Little<Color32>());
            case COLOR32: return in.Little<Color32>();
            case RECT: return in.Little<Rect>();
            case OTHER: return GetOtherObject(in.Byte());
            case OBJECT_REFERENCE: return ObjectAt(GetSize());
            case OBJECT: return GetObject();
            default: return {};
        }
    }

    int GetInt(uint8_t tag) {
        if (tag == INT_IN_1) return in.Byte();
        return tag == INT_IN_2 ? in.Little<int16_t>() : in.Little<int32_t>();
    }

    /// An index or a length: an integer whose two-byte form has no sign.
    size_t GetSize() {
        // The bytes FF FF after INT_IN_2 are 65535 here, where GetInt would give -1. Only the
        // four-byte form can still turn out negative.
        const uint8_t tag = in.Byte();
        const int size = tag == INT_IN_2 ? in.Little<uint16_t>() : GetInt(tag);
        if (size < 0) throw DataError("a length or an index is negative");
        return size;
    }

    Value GetOtherObject(uint8_t subKind) {
        if (subKind == BOUNDS) return in.Little<Bounds>();
        if (subKind != QUATERNION) return {};
        const auto parts = in.Little<Vec4>();
        // The parts are stored as x, y, z, w, but Quat takes w first.
        return Quat(parts.w, parts.x, parts.y, parts.z);
    }

    // The bits that belong to neither the kind nor the count select the form, and COUNT_FORMS must
    // have a match for them, as the loop has no other end. The tag holds the top bits of the count
    // and the following bytes the rest, high byte first: bits of 2 and one byte of 16 give 2 << 8
    // | 16 = 528.
    size_t GetCount(uint8_t first) {
        const CountForm* form = COUNT_FORMS;
        while ((first & ~KIND_BITS & ~form->countBits) != form->mark) ++form;
        return (first & form->countBits) << form->following * 8 | in.Big(form->following);
    }

    Value GetCounted(uint8_t kind, size_t count) {
        switch (kind) {
            case ASCII: return Intern(Unicode::FromAscii(AsText(in.Take(count))), count);
            case UNICODE: return Intern(GetUnicode(count), count);
            case ARRAY: return GetArray(count);
            case LIST: return GetList(count);
            case TABLE: return GetTable(count);
            default: return {};
        }
    }

    std::string GetUnicode(size_t length) {
        // The length is in units, not bytes, so the size in bytes is first measured on the input
        // that remains.
        return Unicode::Repair(AsText(in.Take(Unicode::SizeOfUnits(AsText(in.Rest()), length))));
    }

    // Which strings enter the table must match the writer's choice, or every later index would
    // shift. Empty and long strings stay out, and so does any string once the table is at its
    // greatest size, which is no error.
    Value Intern(Value text, size_t length) {
        if (length == 0 || length > MAX_INTERNED_LENGTH || strings.size() == MAX_TABLE_SIZE) return text;
        if (strings.size() == stringSlots) throw DataError("there are more strings than the header allows");
        return strings.emplace_back(std::move(text));
    }

    // An index within the header's allowance but not yet filled gives an empty value; only one
    // beyond the allowance throws.
    Value StringAt(size_t index) const {
        if (index >= stringSlots) throw DataError("a string reference lies beyond the string table");
        return index < strings.size() ? strings[index] : Value();
    }

    List GetList(size_t count) {
        const Nesting level(depth);
        Reach(depth);
        return in.ReadArray<Value>(count, [this] { return Get(); });
    }

    Table GetTable(size_t pairs) {
        const Nesting level(depth);
        Reach(depth);
        return in.ReadTable(pairs, [this] { return Get(); });
    }

    Value GetArray(size_t count) {
        switch (const uint8_t marker = in.Byte()) {
            case BOOL_TYPE: return in.ReadArray<bool>(count, [this] { return in.Byte() == TRUE_VALUE; });
            case BYTE: return ByteArray::From(in.Take(count));
            case INT_IN_1:
            // Each element has a tag of its own, here and for INT, so one array can mix widths.
            case INT_IN_2: return in.ReadArray<int>(count, [this] { return Get().As<int>(); });
            case INT: return in.ReadArray<int>(count, [this] { return GetInt(in.Byte()); });
            case FLOAT: return in.LittleArray<float>(count);
            case VECTOR2: return in.LittleArray<Vec2>(count);
            case VECTOR3: return in.LittleArray<Vec3>(count);
            // Unlike the shorter vectors, these are stored with a tag before each.
            case VECTOR4: return in.ReadArray<Vec4>(count, [this] { return Get().As<Vec4>(); });
            case COLOR: return in.ReadArray<Color>(count, [this] { return in.Little<Color32>(); });
            case COLOR32: return in.LittleArray<Color32>(count);
            case QUEUE: return ValueQueue{GetList(count)};
            case STACK: return ValueStack{GetList(count)};
            case RANK_0 + 1: throw DataError("an array has an invalid marker");
            default: return marker > RANK_4 && marker <= LAST_RESERVED ? Value() : GetShapedArray(count, marker);
        }
    }

    // `count` comes in as the first length, and the others follow the marker: lengths of 2, 3 and
    // 4 make 24 items. With one dimension there is no rank marker, so the marker is already the
    // type code.
    Value GetShapedArray(size_t count, uint8_t marker) {
        const size_t rank = marker >= RANK_2 && marker <= RANK_4 ? marker - RANK_0 : 1;
        ShapedArray array{.lengths = {static_cast<int>(count)}};
        while (array.lengths.size() < rank) {
            array.lengths.push_back(static_cast<int>(GetSize()));
            // Capping at each step keeps the product from wrapping round in 64 bits: 100000 by
            // 100000 becomes 4294967295.
            count = std::min<size_t>(count * array.lengths.back(), UINT32_MAX);
        }
        array.type = GetType(rank == 1 ? marker : in.Byte());
        array.items = GetList(count);
        return array;
    }

    ElementType GetType(uint8_t code) {
        ElementType type;
        // Arrays of arrays put one rank code before the element's: RANK_1_TYPE, INT_IN_2 is kept
        // as RANK_1_TYPE, INT.
        for (; code >= RANK_1_TYPE && code <= RANK_4_TYPE; code = in.Byte()) type.codes.push_back(code);
        code = type.codes.emplace_back(Canonical(code));
        if (code == OTHER) type.codes.push_back(in.Byte());
        if (!IsTypeCode(code) || (code == OTHER && type.codes.back() > QUATERNION)) {
            throw DataError("an array has an unknown type code");
        }
        if (code == OBJECT_TYPE) {
            type.module = GetName();
            type.name = FindType(GetName()).name;
        }
        return type;
    }

    std::string GetName() {
        // Get may meet any value here, even another object with names of its own, so this
        // recursion counts as a level too.
        const Nesting level(depth);
        return Get().As<std::string>();
    }

    const ObjectType& FindType(const std::string& name) const {
        const auto found = std::ranges::find(types, name, &ObjectType::name);
        if (found == types.end()) throw DataError(fmt::format("the object type \"{}\" is unknown", name));
        return *found;
    }

    Value GetObject() {
        // Measuring starts afresh at this object's depth, so that `deepest - depth` is its own
        // height. At depth 2, with 7 reached before and fields that reach 4, the height is 2, and
        // the last Reach brings `deepest` back to 7.
        const int deepestOutside = std::exchange(deepest, depth);
        const std::string module = GetName();
        const ObjectType& type = FindType(GetName());
        Value record = ObjectRecord{module, type.name, GetFields(type)};
        // Unlike the string table, this one grows past the header's figure, which also widens the
        // range of references that ObjectAt accepts.
        if (objects.size() == objectSlots) objectSlots *= 2;
        // An object enters after its fields, so objects inside it have lower indexes, and a
        // reference to one still being read finds nothing.
        objects.push_back({record, deepest - depth});
        Reach(deepestOutside);
        return record;
    }

    // A field may be absent, but one that the type does not list is an error.
    Table GetFields(const ObjectType& type) {
        Table fields = GetTable(GetSize());
        for (const auto& [name, value] : fields) {
            if (std::ranges::count(type.fields, name.Text())) continue;
            throw DataError(fmt::format("the object type \"{}\" has no field \"{}\"", type.name, name.Text()));
        }
        return fields;
    }

    Value ObjectAt(size_t index) {
        if (index >= objectSlots) throw DataError("an object reference lies beyond the object table");
        if (index >= objects.size()) return {};
        // The reference counts as if the object were written out here: at depth 5, a height of 3
        // reaches level 8. This also passes the height on to the object that holds the reference.
        Reach(depth + objects[index].height);
        return objects[index].record;
    }

    void Reach(int level) {
        Nesting::Check(level);
        deepest = std::max(deepest, level);
    }

    ByteReader in;
    std::span<const ObjectType> types;
    size_t stringSlots, objectSlots;
    std::vector<Value> strings;
    std::vector<KnownObject> objects;
    int depth = 0, deepest = 0;
};

}  // namespace

// The size is tested first, as the constructor reads the header without a check. One value is
// read, and bytes after it are ignored.
Value Decode(ByteView data, std::span<const ObjectType> types) {
    return data.size() <= HEADER_SIZE ? Value() : Decoder(data, types).Get();
}

}  // namespace BinMsg
