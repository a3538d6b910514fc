/*
 * Turns JSON text into values and back. On the way in, the parser sends its events to a builder,
 * which keeps a stack of the collections still open and hangs each new value on the innermost one.
 * On the way out, a visitor picks an overload for the kind of value, and compound kinds are broken
 * down until lists, tables and scalars remain. Both directions throw `DataError` when collections
 * nest too deeply.
 */
#include "foundation/codecs/json.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "foundation/codecs/support/nesting.h"
#include "foundation/values/visit.h"

namespace Json {
namespace {

using Document = nlohmann::ordered_json;

/// Builds values straight from the parser's events. The parser itself does not recurse.
class Builder final : public Document::json_sax_t {
public:
    Value root;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override {
        // Takes the narrowest kind that fits: 5 becomes an `int`, 3000000000 an `int64_t`.
        // Non-negative numbers arrive through `number_unsigned`, which keeps a `uint64_t` only
        // from 2^63 up.
        return std::in_range<int>(value) ? Put(static_cast<int>(value)) : Put(value);
    }
    bool number_unsigned(uint64_t value) override {
        return std::in_range<int64_t>(value) ? number_integer(static_cast<int64_t>(value)) : Put(value);
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& text) override { return Put(text); }
    bool binary(Document::binary_t&) override { return Put({}); }

    bool start_object(size_t) override { return Open(Table::New()); }
    bool start_array(size_t) override { return Open(List::New()); }
    bool end_object() override { return end_array(); }
    bool end_array() override {
        open.pop_back();
        return true;
    }
    bool key(std::string& name) override {
        nextKey = name;
        return true;
    }

    // Throwing here lets `Decode` ignore the parser's result, as the other handlers all return
    // true.
    bool parse_error(size_t position, const std::string&, const Document::exception&) override {
        throw DataError(fmt::format("the text is not valid JSON at byte {}", position));
    }

private:
    bool Put(const Value& value) {
        if (open.empty()) {
            root = value;
        } else if (open.back().Is<List>()) {
            open.back().As<List>().Add(value);
        } else {
            open.back().As<Table>().Set(nextKey, value);
        }
        return true;
    }

    // The collection joins its parent before its contents arrive, so the copy on the stack must
    // share them with the one in the parent. In `{"a":{"b":1}}` this also uses the key `a` before
    // `b` replaces it in `nextKey`.
    bool Open(const Value& collection) {
        Nesting::Check(static_cast<int>(open.size()) + 1);
        Put(collection);
        open.push_back(collection);
        return true;
    }

    std::vector<Value> open;
    Value nextKey;
};

// Scalars go through the library's `dump`, which escapes strings, writes NaN and infinities as
// null and, with the `replace` handler, puts U+FFFD for invalid UTF-8 instead of throwing.
class Writer {
public:
    std::string text;

    void Add(const Value& value) {
        Visit(value, [this](const auto& content) { Add(content); });
    }

private:
    /// Null, numbers, booleans and strings.
    void Add(const auto& scalar) { text += Document(scalar).dump(-1, ' ', false, Document::error_handler_t::replace); }

    void Add(DateTime time) { Add(time.ToText()); }
    void Add(Vec2 v) { Add(FloatArray{v.x, v.y}); }
    void Add(Vec3 v) { Add(FloatArray{v.x, v.y, v.z}); }
    void Add(Vec4 v) { Add(FloatArray{v.x, v.y, v.z, v.w}); }
    void Add(Quat q) { Add(FloatArray{q.x, q.y, q.z, q.w}); }
    void Add(Rect r) { Add(FloatArray{r.x, r.y, r.width, r.height}); }
    void Add(Color c) { Add(c.ToVec4()); }
    void Add(Color32 c) { Add(ByteArray{c.r, c.g, c.b, c.a}); }
    void Add(const Bounds& bounds) { Add(Vec3Array{bounds.center, bounds.size}); }
    void Add(const ShapedArray& array) { Add(array.items); }
    void Add(const ValueQueue& queue) { Add(queue.items); }
    void Add(const ValueStack& stack) { Add(stack.items); }
    void Add(const ObjectRecord& record) { Add(record.fields); }
    void Add(const Table& table) { AddEach('{', table, '}'); }
    template <class Item>
    void Add(const Array<Item>& array) {
        AddEach('[', array, ']');
    }

    /// A key that is no string gives its number, or else its kind.
    void Add(const Table::Entry& entry) {
        // Both branches give a string, which is then quoted, so the int 7 and the string "7" come
        // out as the same key.
        const Value& key = entry.key;
        Add(key.Is<int>() ? std::to_string(key.As<int>()) : key.Or(KindName(key.Kind())));
        text += ':';
        Add(entry.value);
    }

    void AddEach(char opening, const auto& items, char closing) {
        const Nesting level(depth);
        text += opening;
        for (const auto& item : items) {
            // The first item is known by its address, so `begin()` has to compare with a pointer
            // to the item itself.
            if (&item != items.begin()) text += ',';
            Add(item);
        }
        text += closing;
    }

    int depth = 0;
};

}  // namespace

Value Decode(std::string_view text) {
    Builder builder;
    Document::sax_parse(text, &builder);
    return builder.root;
}

std::string Encode(const Value& value) {
    Writer writer;
    writer.Add(value);
    return std::move(writer.text);
}

}  // namespace Json
