/*
 * Pins the bytes that BOR writes and reads after a leading byte, which the encoder sets to 00.
 * Items are checked in both directions, and further tests cover forms that only the decoder knows,
 * values the format cannot hold, and malformed input. Repeated strings become distances into a
 * ring of recent ones, so the bytes of a string depend on the strings before it.
 */
#include "foundation/codecs/bor.h"

#include "codec_checks.h"

namespace {

// A negative n is stored as -1 - n, so INT32_MIN is 3E with 0x7FFFFFFF in little-endian order.
// Dates count seconds from 315,532,800, the start of 1980. Flags fill each byte from the top bit:
// the first eight give A0 and the ninth gives 80. In the last item 27 is the apostrophe itself,
// because Hex takes a written one as a quote.
const std::vector<Encoded> ITEMS = {
    {nullptr, "F8"},
    {List{false, true}, "A2 F9 FA"},
    {List{27, 28, 300, -1, INT32_MIN}, "A5 1B 1C1C 1D2C01 20 3EFFFFFF7F"},
    {List{1.0f, 1.0}, "A2 FE0000803F FF000000000000F03F"},
    {DateTime{315'532'800.0 + 258}, "E3 02010000"},
    {List{Vec2(0, 2), Vec3(0, 0, 2), Vec4(2, 0, 0, 0)},
     "A3 E4 00000000 00000040 E5 00000000 00000000 00000040 E6 00000040 00000000 00000000 00000000"},
    {Color32{1, 2, 3, 4}, "E7 01020304"},
    {BoolArray{true, false, true, false, false, false, false, false, true}, "E8 09 A0 80"},
    {List{ByteArray{1, 2}, IntArray{1, -1, 70'000}}, "A2 E9 02 0102 EA 03 01 20 1E70110100"},
    {List{FloatArray{2}, Vec2Array{Vec2(0, 2)}}, "A2 EB 01 00000040 EC 01 00000000 00000040"},
    {List{Vec3Array::New(), Vec4Array::New(), Color32Array{{1, 2, 3, 4}}}, "A3 ED00 EE00 EF 01 01020304"},
    {Table{{"id", "id"}, {5, "a"}, {"a", ""}}, "C3 42'id' 81 05 41'a' 41'a' 40"},
    // Lengths count UTF-16 code units: one letter stays out of the ring, and one surrogate pair enters it.
    {List{"я", "я", "🦉", "🦉"}, "A4 62'я' 62'я' 66 EDA0BE EDB689 81"},
    {Repeated("€", 13), "7C 27 '" + Repeated("€", 13) + "'"},
    {"the owl's café", "7C 0F 'the owl' 27 's café'"},
};

TEST(BOR, WritesAndReadsEachKindToTheByte) {
    for (const auto& [value, hex] : ITEMS) {
        EXPECT_EQ(BOR::Encode(value), Hex("00" + hex));
        EXPECT_EQ(BOR::Decode(Hex("00" + hex)), value);
    }
}

TEST(BOR, ArrayCountsTakeOneToThreeBytes) {
    // The top bits tell the length of the head, and the count follows in big-endian order: 16,383
    // is 0x3FFF and gives BFFF, while 16,384 needs a third byte.
    for (const auto& [count, head] : {std::pair{127, "7F"}, {128, "8080"}, {16'383, "BFFF"}, {16'384, "C04000"}}) {
        const Bytes document = BOR::Encode(Filled<uint8_t>(count, 9));
        EXPECT_THAT(document, BeginsWithHex(std::string("00 E9") + head + "09"));
        EXPECT_EQ(BOR::Decode(document), Value(Filled<uint8_t>(count, 9)));
    }
}

TEST(BOR, TheRingHoldsShortAndRecentStrings) {
    const auto twice = [](const std::string& text) { return List{text, text}; };
    // A reference is a distance back, not an index: after 600 strings, s590 is 10 back and gives
    // 8A. After 256 strings s0 is beyond the encoder's reach of 255 and is spelled out.
    for (const auto& [value, ending] : std::vector<Encoded>{{twice(Repeated("я", 63)), "81"},
                                                            {twice(Repeated("я", 64)), "'я'"},
                                                            {NumberedStrings(255, "s0"), "9CFF"},
                                                            {NumberedStrings(256, "s0"), "42's0'"},
                                                            {NumberedStrings(600, "s590"), "8A"}}) {
        EXPECT_THAT(BOR::Encode(value), EndsWithHex(ending));
        EXPECT_EQ(BOR::Decode(BOR::Encode(value)), value);
    }
    Bytes oldest = BOR::Encode(NumberedStrings(256, 256));
    // The closing integer 256 is 1D 00 01. With 9D in front, the same two bytes mean the string
    // 256 back, which the decoder still finds.
    oldest.end()[-3] = 0x9D;
    EXPECT_EQ(BOR::Decode(oldest), Value(NumberedStrings(256, "s0")));
}

TEST(BOR, WhatTheFormatLacksIsNullOrClamped) {
    // Kinds without a code become null, and dates outside the unsigned 32-bit range of seconds
    // stop at its ends.
    EXPECT_EQ(BOR::Encode(List{int64_t{1}, ColorArray::New(), DateTime{0}, DateTime{1e12}}),
              Hex("00 A4 F8 F8 E3 00000000 E3 FFFFFFFF"));
}

TEST(BOR, ReadsWhatTheEncoderNeverWrites) {
    // The value of the leading byte and any bytes after the root are ignored. E9 under an ASCII
    // head reads as a question mark, a 64-bit integer keeps its low half, so 0x100000007 is 7, and
    // the later of two equal keys wins.
    for (const auto& [value, hex] : std::vector<Encoded>{{nullptr, ""},
                                                         {5, "77 05 FFFF"},
                                                         {List{nullptr, nullptr, 1}, "00 A3 E0 85 01"},
                                                         {"a?", "00 42 61 E9"},
                                                         {List{7, 1}, "00 A2 1F0700000001000000 01"},
                                                         {Table{{"k", 2}}, "00 C2 41'k' 01 41'k' 02"}}) {
        EXPECT_EQ(BOR::Decode(Hex(hex)), value);
    }
}

TEST(BOR, RefusesMalformedDocuments) {
    // Each of the 200 nested lists claims 32,767 items, which the bytes after its head could hold.
    // Together they claim 6,553,400, far more than the document has bytes.
    const std::string greedyLists = Repeated("BD FF7F", 200) + Repeated("00", 0x7FFF);
    for (const std::string& item :
         std::vector<std::string>{"", "43'ab'", "BE FFFFFF7F", "DE FFFFFFFF", "EE FFFFFF", "C1 F8 01", "9D 0101",
                                  Repeated("A1", 100'000) + "00", greedyLists}) {
        EXPECT_THROW(BOR::Decode(Hex("00" + item)), DataError) << item.substr(0, 20);
    }
    for (const Encoded& item : ITEMS) ExpectDamageIsSurvived(Hex("00" + item.hex), BOR::Decode);
}

TEST(BOR, RefusesToWriteAListThatHoldsItself) {
    List list{0};
    list.Set(0, list);
    EXPECT_THROW(BOR::Encode(list), DataError);
    // Undoes the loop, so that the list no longer holds itself when it goes out of scope.
    list.RemoveAt(0);
}

}  // namespace
