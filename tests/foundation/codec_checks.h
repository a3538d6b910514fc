#pragma once

#include <gmock/gmock.h>

#include "engine/core/bytes.h"
#include "foundation/codecs/json.h"
#include "foundation/values/data_error.h"

inline void PrintTo(const Value& value, std::ostream* out) {
    *out << KindName(value.Kind()) << ' ' << Json::Encode(value).substr(0, 200);
}

/// Bytes from pairs of hex digits, with text between apostrophes as it stands: "42 'id'".
inline Bytes Hex(std::string_view text) {
    Bytes bytes;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\'') {
            quoted = !quoted;
        } else if (quoted) {
            bytes.push_back(text[i]);
        } else if (text[i] != ' ') {
            bytes.push_back(std::stoi(std::string(text.substr(i++, 2)), nullptr, 16));
        }
    }
    return bytes;
}

inline std::string Repeated(std::string_view text, int times) {
    std::string result;
    while (times--) result += text;
    return result;
}

template <class Item>
Array<Item> Filled(int count, Item item = {}) {
    Array<Item> array = Array<Item>::New(count);
    while (count--) array.Add(item);
    return array;
}

/// The strings "s0", "s1" and so on, and then `last`.
inline List NumberedStrings(int count, const Value& last) {
    List list;
    for (int i = 0; i < count; ++i) list.Add("s" + std::to_string(i));
    list.Add(last);
    return list;
}

MATCHER_P(BeginsWithHex, hex, "") {
    return AsText(arg).starts_with(AsText(Hex(hex)));
}

MATCHER_P(EndsWithHex, hex, "") {
    return AsText(arg).ends_with(AsText(Hex(hex)));
}

/// A value and its bytes.
struct Encoded {
    Value value;
    std::string hex;
};

/// Cuts `document` short and spoils its bytes one by one: decoding may fail, but only with a `DataError`.
template <class Decode>
void ExpectDamageIsSurvived(const Bytes& document, Decode decode) {
    int refused = 0;
    const auto attempt = [&](const Bytes& damaged) {
        try {
            decode(damaged);
        } catch (const DataError&) {
            ++refused;
        }
    };
    for (size_t i = 0; i < document.size(); ++i) {
        attempt(Bytes(document.begin(), document.begin() + i));
        for (const uint8_t flipped : {0x01, 0x1F, 0x20, 0x80, 0xFF}) {
            Bytes damaged = document;
            damaged[i] ^= flipped;
            attempt(damaged);
        }
    }
    EXPECT_GT(refused, 0);
}
