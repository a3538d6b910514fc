/*
 * Checks the BinMsg encoder and decoder against documents spelled out in hex. Each item is encoded
 * and compared byte for byte, then the same bytes are decoded and compared with the value, so a
 * fault in one direction cannot hide behind the other. Longer documents are compared by their
 * first or last bytes and read back. The items also feed the damage check, where cut or altered
 * documents may fail only with a DataError.
 */
#include "foundation/codecs/bin_msg.h"

#include "codec_checks.h"
#include "foundation/values/composites.h"

namespace {

const std::string HEADER = "0000 00000000";
// The object types that decoding accepts here. A class Cat or an Owl field x is refused further
// down, while OWL may leave out friend.
const std::vector<BinMsg::ObjectType> TYPES = {{"Owl", {"age", "friend"}}};
const ObjectRecord OWL{"Zoo", "Owl", Table{{"age", 3}}};

Value Decode(ByteView document) {
    return BinMsg::Decode(document, TYPES);
}

// Integers after their tag are little-endian: 256 is 08 0001. The head of a non-ASCII string
// counts UTF-16 units, so 'a🦉' has 43 for three units, and each surrogate half takes three bytes.
// 1C00 refers back to string 0, and 18 0700 to object 0.
const std::vector<Encoded> ITEMS = {
    {Table{{"language", "ru"}, {"x", "language"}}, "C2 28'language' 22'ru' 21'x' 1C00"},
    {List{nullptr, true, false, "", ""}, "85 00 01 02 20 20"},
    {List{255, 256, -1, 32'767, 32'768}, "85 07FF 080001 08FFFF 08FF7F 0900800000"},
    {List{uint8_t{1}, u'я', int16_t{-2}, uint16_t{2}, 65'535u, 65'536u},
     "86 0301 044F04 05FEFF 060200 0AFFFF 0B00000100"},
    {List{int64_t{-1}, uint64_t{1}, 2.0f, 2.0},
     "84 0CFFFFFFFFFFFFFFFF 0D0100000000000000 0E00000040 0F0000000000000040"},
    {List{DateTime{315'532'801}, Color(1, 0, 0, 1), Color32{1, 2, 3, 4}}, "83 1001000000 14FF0000FF 1501020304"},
    {List{Vec2(), Vec3(), Vec4()}, "83 11" + Repeated("00", 8) + "12" + Repeated("00", 12) + "13" + Repeated("00", 16)},
    {Rect{0, 0, 0, 2}, "16" + Repeated("00", 15) + "40"},
    {Quat(2, 0, 0, 0), "17 01" + Repeated("00", 15) + "40"},
    {Bounds{{}, {0, 0, 2}}, "17 00" + Repeated("00", 23) + "40"},
    {List{"ü", "a🦉", 1}, "83 41C3BC 43'a'EDA0BEEDB689 0701"},
    {IntArray{1, -1, 70'000}, "63 09 0701 08FFFF 0970110100"},
    {List{ByteArray{8, 9}, BoolArray{true, false}, FloatArray{2}}, "83 62030809 62010102 610E00000040"},
    {List{Vec2Array{Vec2()}, Vec3Array::New(), Vec4Array{Vec4()}},
     "83 6111" + Repeated("00", 8) + "6012 611313" + Repeated("00", 16)},
    {List{ColorArray{Colors::RED}, Color32Array{{1, 2, 3, 4}}}, "82 6114FF0000FF 611501020304"},
    {ShapedArray{{{48}}, {3}, List{"a", nullptr, "a"}}, "63 30 21'a' 00 1C00"},
    {ShapedArray{{{56, 9}}, {1}, List{IntArray{5}}}, "61 3809 61090705"},
    {ShapedArray{{{1}}, {1, 2, 1}, List{true, false}}, "61 22 0702 0701 01 01 02"},
    {ShapedArray{{{23, 1}}, {0}, List::New()}, "60 1701"},
    {ShapedArray{{{31}, "Zoo", "Owl"}, {1}, List{nullptr}}, "61 1F 23'Zoo' 23'Owl' 00"},
    {List{ValueQueue{List{1, 2}}, ValueStack{List{true}}}, "82 6227 0701 0702 6128 01"},
    {List{OWL, OWL}, "82 19 23'Zoo' 23'Owl' 0701 23'age' 0703 18 0700"},
};

TEST(BinMsg, WritesAndReadsEachKindToTheByte) {
    for (const auto& [value, hex] : ITEMS) {
        EXPECT_EQ(BinMsg::Encode(value), Hex(HEADER + hex));
        EXPECT_EQ(Decode(Hex(HEADER + hex)), value);
    }
    // 0.5 × 255 = 127.5 is stored as 7F, or 127, which cannot read back as exactly 0.5, so only
    // the writing is compared.
    EXPECT_THAT(BinMsg::Encode(Color(0.5f, 0, 0, 1)), EndsWithHex("14 7F0000FF"));
    EXPECT_TRUE(Decode(Hex(HEADER)).IsNull());
}

TEST(BinMsg, CountHeadsTakeOneToFourBytes) {
    // 2046 is 0x7FE and fits in 97 FE, but 2047 already takes the three-byte form.
    for (const auto& [count, head] :
         {std::pair{15, "8F"}, {16, "9010"}, {2046, "97FE"}, {2047, "9807FF"}, {262'144, "9C040000"}}) {
        const Bytes document = BinMsg::Encode(Filled<Value>(count));
        EXPECT_THAT(document, BeginsWithHex(HEADER + head + "00"));
        EXPECT_EQ(Decode(document).As<List>().size(), static_cast<size_t>(count));
    }
}

TEST(BinMsg, InternsShortStringsUntilItsTableIsFull) {
    const auto twice = [](const std::string& text) { return List{text, text}; };
    // The length limit counts characters, not bytes: 255 letters я are 510 bytes and still become
    // a reference. Index 1023 is 1FFF, index 1024 moves to 1B with two little-endian bytes, and
    // index 65,536 is past the table, so its string is spelled out again.
    for (const auto& [value, ending] : std::vector<Encoded>{{twice(Repeated("я", 255)), "1C00"},
                                                            {twice(Repeated("я", 256)), "'я'"},
                                                            {NumberedStrings(1025, "s1023"), "1FFF"},
                                                            {NumberedStrings(1025, "s1024"), "1B0004"},
                                                            {NumberedStrings(65'537, "s65536"), "26's65536'"}}) {
        const Bytes document = BinMsg::Encode(value);
        EXPECT_THAT(document, EndsWithHex(ending));
        EXPECT_EQ(Decode(document), value);
    }
    Bytes understated = BinMsg::Encode(NumberedStrings(600, nullptr));
    // 600 strings, or 0x258, leave a 2 in the first header byte. With 1 there the header claims
    // too few strings.
    EXPECT_EQ(understated[0]--, 2);
    EXPECT_THROW(Decode(understated), DataError);
}

TEST(BinMsg, ObjectsStaySharedAndTablesDoNot) {
    const List read = Decode(BinMsg::Encode(List{OWL, OWL, OWL.fields, OWL.fields})).As<List>();
    // SameAs asks for one shared table, not for equal contents.
    EXPECT_TRUE(read[0].As<ObjectRecord>().fields.SameAs(read[1].As<ObjectRecord>().fields));
    EXPECT_FALSE(read[2].As<Table>().SameAs(read[3].As<Table>()));
}

TEST(BinMsg, ReservedCodesAndUnfilledSlotsReadAsNull) {
    // 1C05 names string 5 and 18 0700 names object 0, though neither was read before. Such low
    // slots give null, while slot 256, as in 1D00 or 18 080001, is refused in the next test.
    EXPECT_EQ(Decode(Hex(HEADER + "87 1A A3 E1 6224 1709 1C05 180700")), Value(Filled<Value>(7)));
}

TEST(BinMsg, RefusesMalformedDocuments) {
    for (const std::string& item : std::vector<std::string>{
             "23'ab'", "42'я'", "1D00", "18 080001", "C1 00 01", "6020", "6002", "9FFFFFFF", "7FFFFFFF 12",
             "7FFFFFFF 23 09FFFFFF7F 09FFFFFF7F 09FFFFFF7F 00", "19 23'Zoo' 23'Cat' 0700",
             "19 23'Zoo' 23'Owl' 0701 21'x' 00", Repeated("81", 100'000), Repeated("19", 100'000)}) {
        EXPECT_THROW(Decode(Hex(HEADER + item)), DataError) << item.substr(0, 20);
    }
    for (const Encoded& item : ITEMS) ExpectDamageIsSurvived(Hex(HEADER + item.hex), Decode);
}

TEST(BinMsg, ReferencesCannotNestObjectsWithoutBound) {
    List chain{OWL};
    // Each friend is the record before it, already written and so only a reference. The bytes stay
    // shallow while the decoded chain grows 300 records deep, which a limit on nested bytes alone
    // would not notice.
    for (int i = 0; i < 300; ++i) chain.Add(ObjectRecord{"Zoo", "Owl", Table{{"friend", chain[i]}}});
    const Bytes document = BinMsg::Encode(chain);
    EXPECT_THROW(Decode(document), DataError);
}

}  // namespace
