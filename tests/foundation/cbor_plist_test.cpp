/*
 * Checks CBOR and binary property lists in both directions and with damaged input. CBOR documents
 * are given directly in hex, while a helper builds whole plist files from the hex of their
 * objects. The two encoders treat kinds they lack differently: CBOR writes null, and the plist
 * encoder throws. The plist tests also look values up in an encoded file without decoding all of
 * it.
 */
#include <fmt/core.h>

#include <cmath>

#include "codec_checks.h"
#include "foundation/codecs/cbor.h"
#include "foundation/codecs/plist.h"

using testing::ThrowsMessage;

namespace {

TEST(CBOR, WritesAndReadsEachKindToTheByte) {
    // ASCII strings get byte-string heads such as 42, and other text gets text heads such as 66.
    // E1 repeats the string one back, but single letters and non-ASCII text are written out again.
    for (const auto& [value, hex] :
         std::vector<Encoded>{{List{nullptr, false, true, 0.5f}, "84 F6 F4 F5 FA3F000000"},
                              {List{-1, 23, 24, 256, 65'536, INT32_MIN}, "86 20 17 1818 190100 1A00010000 3A7FFFFFFF"},
                              {Table{{"id", "id"}, {"a", "a"}}, "A2 42'id' E1 41'a' 41'a'"},
                              {List{"я🦉", "я🦉"}, "82 66'я🦉' 66'я🦉'"}}) {
        EXPECT_EQ(CBOR::Encode(value), Hex(hex));
        EXPECT_EQ(CBOR::Decode(Hex(hex)), value);
        ExpectDamageIsSurvived(Hex(hex), CBOR::Decode);
    }
    // Checked in one direction only: the double shrinks to a four-byte float, and the other two
    // kinds become null.
    EXPECT_EQ(CBOR::Encode(List{0.5, Vec2(), int64_t{1}}), Hex("83 FA3F000000 F6 F6"));
}

TEST(CBOR, RefersToRecentStringsUnlessToldNotTo) {
    // The distance is added to E0, so 19 gives F3. Distance 20 would give F4, which is false, and
    // therefore moves to F8 14.
    for (const auto& [count, ending] : {std::pair{19, "F3"}, {20, "F814"}, {255, "F8FF"}, {256, "42's0'"}}) {
        const Bytes document = CBOR::Encode(NumberedStrings(count, "s0"));
        EXPECT_THAT(document, EndsWithHex(ending));
        EXPECT_EQ(CBOR::Decode(document), Value(NumberedStrings(count, "s0")));
    }
    EXPECT_EQ(CBOR::Encode(List{"id", "id"}, false), Hex("82 42'id' 42'id'"));
}

TEST(CBOR, ReadsWhatTheEncoderNeverWrites) {
    // F90001 is the smallest half-precision number. After 7F or 5F the text runs straight on to FF
    // without chunk heads, and a lone E9 reads as é. C1 counts as a null item of its own, and a
    // list that claims 0x7FFFFFFF items just ends with the data.
    for (const auto& [value, hex] :
         std::vector<Encoded>{{nullptr, ""},
                              {List{1.0f, -INFINITY, 0x1p-24f, 0.5}, "84 F93C00 F9FC00 F90001 FB3FE0000000000000"},
                              {List{List{1, 2}, Table{{"k", "é"}}, 3}, "83 9F0102FF BF 7F'k'FF 5FE9FF FF 03"},
                              {List{nullptr, 7, nullptr, nullptr}, "84 C1 1B0000000100000007 E5 F8"},
                              {List{1}, "9A7FFFFFFF 01"}}) {
        EXPECT_EQ(CBOR::Decode(Hex(hex)), value);
    }
}

TEST(CBOR, RefusesMalformedDocuments) {
    // A1 01 01 is a complete map, refused because its key is an integer.
    for (const std::string& hex : std::vector<std::string>{"43'ab'", "19 01", "A1 01 01", Repeated("81", 100'000)}) {
        EXPECT_THROW(CBOR::Decode(Hex(hex)), DataError) << hex.substr(0, 20);
    }
}

/// A small property list of these objects, whose root is the last.
Bytes PlistOf(const std::vector<std::string>& objects) {
    std::string body = "'bplist00'", offsets;
    for (const std::string& object : objects) {
        // Measured before the object is appended, so this is where it starts: 8 for the first,
        // right after the signature. Offsets get one byte, so every object must start below 256.
        offsets += fmt::format("{:02X}", Hex(body).size());
        body += object;
    }
    // The trailer gives the widths of offsets and references, then the object count, the root's
    // index and the start of the offset table, which is the length of the body.
    return Hex(fmt::format("{}{} 000000000000 0101 {:016X}{:016X}{:016X}", body, offsets, objects.size(),
                           objects.size() - 1, Hex(body).size()));
}

TEST(Plist, WritesAndReadsEachKindToTheByte) {
    // In the table, 0001 lists the keys and 0102 the values, so both uses of 'owl' share object 1.
    // Dates count seconds from 978,307,200, the start of 2001. A length of 15 no longer fits in
    // the head and follows as the integer 10 0F.
    for (const auto& [value, objects] : std::vector<std::pair<Value, std::vector<std::string>>>{
             {nullptr, {"00"}},
             {List{5, 256, -1, true, false}, {"1005", "110100", "12FFFFFFFF", "09", "08", "A5 0001020304"}},
             {List{2.0, DateTime{978'307'202}, ByteArray{7}},
              {"234000000000000000", "334000000000000000", "4107", "A3 000102"}},
             {Table{{"a", "owl"}, {"owl", "я🦉"}}, {"51'a'", "53'owl'", "63 044F D83E DD89", "D2 0001 0102"}},
             {List{"fourteen bytes", "fifteen letters"},
              {"5E'fourteen bytes'", "5F100F'fifteen letters'", "A2 0001"}}}) {
        EXPECT_EQ(Plist::Encode(value), PlistOf(objects));
        EXPECT_EQ(Plist::Decode(PlistOf(objects)), value);
        ExpectDamageIsSurvived(PlistOf(objects), [](ByteView damaged) { Plist::Decode(damaged); });
    }
}

TEST(Plist, LeavesOutNullsAndRefusesOtherKinds) {
    EXPECT_EQ(Plist::Decode(Plist::Encode(List{1.5f, nullptr, DateTime{978'307'230.7}, Table{{"a", nullptr}}})),
              Value(List{1.5, DateTime{978'307'230}, Table::New()}));
    EXPECT_THAT([] { Plist::Encode(List{int64_t{5}}); }, ThrowsMessage<DataError>("Not found type for: 5"));
    EXPECT_THROW(Plist::Encode(Table{{1, 2}}), DataError);
    EXPECT_TRUE(Plist::Decode(Bytes(32)).IsNull());
}

TEST(Plist, ReferencesWidenWithTheNumberOfObjects) {
    // The list is an object too, so 255 items make 256 objects and already take two-byte
    // references.
    for (const auto& [items, size] : {std::pair{254, 1}, {255, 2}, {65'535, 3}}) {
        const Bytes file = Plist::Encode(Filled<Value>(items, 1));
        // The trailer is the last 32 bytes, and its eighth byte is the reference width.
        EXPECT_EQ(file.end()[-25], size);
        EXPECT_EQ(Plist::Decode(file), Value(Filled<Value>(items, 1)));
    }
}

TEST(Plist, FindsValuesByKeyWithoutBuildingTables) {
    Plist plist(
        Plist::Encode(Table{{"title", "Owl"}, {"price", 2.9}, {"pages", List{4}}, {"more", Table{{"free", true}}}}));
    const Plist::Dict root = plist.GetDict().value();
    EXPECT_EQ(plist.GetString("title", root), "Owl");
    EXPECT_EQ(plist.GetInt("price", root), 2);
    EXPECT_EQ(plist.GetNumber(plist.GetArray("pages", root).value().at(0)), 4.0);
    EXPECT_TRUE(plist.GetBool("free", plist.GetDict("more", root).value()));
    EXPECT_EQ(plist.GetArrayList(root[2].value), List{4});
    EXPECT_FALSE(plist.GetHashtable(root[2].value));
    EXPECT_FALSE(plist.GetString("price", root));
    EXPECT_FALSE(plist.GetData("absent", root));
    // Where the other getters return an empty result for a wrong kind, GetDate returns the default
    // date.
    EXPECT_EQ(plist.GetDate("title", root), DateTime());
}

TEST(Plist, RefusesFilesThatLoopExplodeOrOverstate) {
    std::vector<std::string> doubling{"1001"};
    // Each list holds the one before it twice, so 60 small lists would unfold into 2^60 numbers.
    for (int i = 0; i < 60; ++i) doubling.push_back(fmt::format("A2 {0:02X}{0:02X}", i));
    for (const auto& objects : {doubling, {"A1 00"}, {"A1 05"}, {"AF 127FFFFFFF"}, {"6F 127FFFFFFF"}}) {
        EXPECT_THROW(Plist::Decode(PlistOf(objects)), DataError) << objects.back();
    }
}

}  // namespace
