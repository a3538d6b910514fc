#pragma once

#include <algorithm>

#include "foundation/codecs/json.h"
#include "foundation/values/data_error.h"
#include "foundation/values/value.h"
#include "foundation/values/visit.h"
#include "fuzz/support/fuzz_target.h"

/// How much a codec may change a value that it has decoded itself, when it encodes it again.
enum class Narrowing {
    None,  ///< Nothing: the value decodes back equal.
    Once,  ///< Once, as a codec that writes doubles as singles does: a second round trip changes nothing.
};

/// Whether a table of the tree has a collection as a key. Such keys compare by identity, so no copy of the tree
/// equals it.
inline bool HasCollectionKeys(const Value& value) {
    const auto isCollection = [](const Value& key) {
        const uint8_t kind = key.Kind();
        return key.Is<Table>() || key.Is<List>() || (kind >= KIND_OF<BoolArray> && kind <= KIND_OF<Color32Array>) ||
               kind >= KIND_OF<ColorArray>;
    };
    const auto anyIn = [&](const List& items) { return std::ranges::any_of(items, HasCollectionKeys); };
    bool found = false;
    Visit(value, [&]<class T>(const T& content) {
        if constexpr (std::is_same_v<T, Table>) {
            for (const auto& [key, item] : content) found = found || isCollection(key) || HasCollectionKeys(item);
        } else if constexpr (std::is_same_v<T, List>) {
            found = anyIn(content);
        } else if constexpr (std::is_same_v<T, ShapedArray> || std::is_same_v<T, ValueQueue> ||
                             std::is_same_v<T, ValueStack>) {
            found = anyIn(content.items);
        } else if constexpr (std::is_same_v<T, ObjectRecord>) {
            found = HasCollectionKeys(content.fields);
        }
    });
    return found;
}

/// Decodes `input`; where that succeeds, what the value encodes to must decode to it again, within `narrowing`.
/// Encodings are compared too, since NaN equals nothing.
template <class Encoded, class Decode, class Encode>
void ExpectRoundTrip(const Encoded& input, Decode decode, Encode encode, Narrowing narrowing) {
    Value first;
    try {
        first = decode(input);
    } catch (const DataError&) {
        return;
    }
    const auto encoded = encode(first);
    Value second;
    try {
        second = decode(encoded);
    } catch (const DataError& error) {
        Finding("what the codec wrote does not decode:", error.what());
    }
    if (encode(second) != encoded) Finding("decoding and encoding again changes the encoding");
    const bool holdsNaN = !(first == first);
    if (narrowing == Narrowing::None && !holdsNaN && !HasCollectionKeys(first) && !(second == first)) {
        Finding("a round trip changes the value:", Json::Encode(first) + " became " + Json::Encode(second));
    }
}
