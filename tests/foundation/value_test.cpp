/*
 * Checks the tree of values that the codecs read and write, with its tables and lists, then text
 * repair, the JSON and LZF codecs and the reading of dates. The tests build their input in place
 * and share only one long text. Bad input is expected to end in DataError, with the message
 * matched where its wording matters. Two tests count allocations instead of results, and one moves
 * trees between threads to exercise the reuse of freed memory.
 */
#include <thread>

#include "codec_checks.h"
#include "foundation/codecs/lzf.h"
#include "foundation/values/unicode.h"
#include "support/allocations.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// It has 45 bytes, about twice the 22 that a test below shows to fit without an allocation.
const std::string LONG_TEXT = "a text that is too long to lie inside a value";

TEST(Table, StrictReadsNameTheKeyAndBothKindsWhereLenientOnesGiveTheDefault) {
    const Table data{{"id", 1.0f}, {"name", nullptr}, {"title", LONG_TEXT}, {"at", Vec2(1, 2)}, {"ids", IntArray{4}}};
    EXPECT_THAT([&] { data.Get<int>("id"); }, ThrowsMessage<DataError>("\"id\" is a single, not an integer"));
    // A lenient read does not convert: the stored single 1.0 is not an integer, so the default 7
    // comes back.
    EXPECT_EQ(data.Get("id", 7), 7);
    EXPECT_EQ(data.Get("name", "none"), "none");
    // Null is the exception among strict reads: as a string it reads as empty instead of throwing,
    // while the lenient read above treats it as missing.
    EXPECT_EQ(data.Get<std::string>("name"), "");
    EXPECT_EQ(data.Get<std::string>("title"), LONG_TEXT);
    EXPECT_EQ(data.Get<Vec2>("at"), Vec2(1, 2));
    EXPECT_EQ(data.Get("at", Vec3(9)), Vec3(9));
    EXPECT_EQ(data.Get<IntArray>("ids", {})[0], 4);
    EXPECT_TRUE(data.Has("name"));
    EXPECT_FALSE(data.Has("absent"));
}

TEST(Table, NumbersAndColoursConvert) {
    const Table data{{"whole", 3},   {"single", -2.9f}, {"double", 0.1},
                     {"huge", 1e30}, {"text", "3"},     {"tint", Color32{10, 20, 30, 40}}};
    EXPECT_EQ(data.GetFloat("whole"), 3.0f);
    EXPECT_EQ(data.GetFloat("double"), 0.1f);
    EXPECT_EQ(data.GetFloat("text", 5), 5.0f);
    // Conversion cuts towards zero, so -2.9 gives -2, and a number out of range stops at the
    // nearest limit. Text is never parsed, not even "3".
    EXPECT_EQ(data.GetInt("single"), -2);
    EXPECT_EQ(data.GetInt("huge"), INT32_MAX);
    EXPECT_EQ(data.GetInt("absent", 8), 8);
    EXPECT_THROW(data.GetInt("text"), DataError);
    // The last argument replaces the stored alpha of 40: 0.5 * 255 is 127.5, cut to 127. Left out,
    // it counts as full, so even the default colour's alpha of 4 becomes 255 below.
    EXPECT_EQ(data.GetColor32("tint", {}, 0.5f), (Color32{10, 20, 30, 127}));
    EXPECT_EQ(data.GetColor32("text", {1, 2, 3, 4}), (Color32{1, 2, 3, 255}));
    EXPECT_EQ(data.GetColor32("tint", {}, 1.5f).a, 255);
    EXPECT_EQ(data.GetColor32("tint", {}, -0.5f).a, 0);
}

TEST(Table, WhatIsMissingIteratesAsEmptyButCannotBeRead) {
    const Table data = Table::New();
    EXPECT_TRUE(data);
    EXPECT_THAT(data.Get<List>("nodes"), testing::IsEmpty());
    // The two ends come from separate reads, so the iterators of a missing table must compare
    // equal whichever handle gave them.
    EXPECT_EQ(data.Get<Table>("scene").begin(), data.Get<Table>("scene").end());
    EXPECT_THAT([&] { data.Get<Table>("scene").Get("id", 0); }, ThrowsMessage<DataError>(HasSubstr("\"id\"")));
    EXPECT_THROW(data.Get<List>("nodes")[0], DataError);
}

TEST(Table, CopiesShareTheirContentWhileItGrows) {
    Table data{{"items", List{1}}};
    Table same = data, other = data.Copy();
    // On pass i the list holds i + 1 elements, so the one read is the last, and it is appended to
    // the very list it came from. The 100 passes and the first element make 101 ones, seen through
    // both handles.
    for (int i = 0; i < 100; ++i) same.Get<List>("items").Add(data.Get<List>("items")[i]);
    same.Set("more", data["items"]);
    EXPECT_EQ(data.Get<List>("more"), Filled<Value>(101, 1));
    EXPECT_FALSE(other.Has("more"));
}

TEST(Table, KeepsOrderAndFindsKeysOfEveryLengthAndKindAtAnySize) {
    for (const int count : {3, 12, 13, 500}) {
        // Names run from 1 to 42 bytes, on both sides of what fits inside a value. Name 40 has no
        // padding, so the string "40" must stay apart from the integer key 40.
        const auto nameOf = [](int i) { return std::string(i % 40, 'k') + std::to_string(i); };
        Table table;
        for (int i = 0; i < count; ++i) {
            table.Set(nameOf(i), "first");
            table.Set(i, -i);
        }
        // Setting a key again must change its value in place, without adding an entry or moving
        // it.
        for (int i = 0; i < count; ++i) table.Set(nameOf(i), i);
        table.Remove(nameOf(0));
        ASSERT_EQ(table.size(), count * 2u - 1);
        EXPECT_FALSE(table.Has(nameOf(0)));
        for (int i = 1; i < count; ++i) {
            EXPECT_EQ(table[nameOf(i)], Value(i));
            EXPECT_EQ(table[i], Value(-i));
            // Name i was added at 2i and integer i at 2i + 1; removing the first name moves all
            // after it down by one, so integer i now stands at 2i.
            EXPECT_EQ(table.begin()[i * 2].key, Value(i));
        }
    }
}

TEST(Table, ReadingAllocatesNothing) {
    const Table data{{LONG_TEXT, Table{{"text", LONG_TEXT}}}};
    size_t length = 0;
    // Reading as a view avoids copying the text, and the long key would show up too if the lookup
    // made a string of it.
    EXPECT_EQ(CountAllocations([&] { length = data.Get<Table>(LONG_TEXT).Get<std::string_view>("text").size(); }), 0);
    EXPECT_EQ(length, LONG_TEXT.size());
}

TEST(Value, VectorsAndShortStringsAllocateNothing) {
    Value kept;
    EXPECT_EQ(CountAllocations([&] { kept = Vec4(1), kept = Quat(), kept = "22 bytes still fit in."; }), 0);
}

// Freed blocks are kept by the thread that frees them and made into new ones: no tree may get a block still in use.
TEST(Value, TreesFreedOnOtherThreadsLeaveTheTreesAfterThemWhole) {
    const auto make = [](int first) {
        List nodes = List::New();
        // The number makes each name distinct, so a block shared by two trees would show as a
        // wrong name.
        for (int i = first; i < first + 1000; ++i) nodes.Add(Table{{"id", i}, {"name", LONG_TEXT + std::to_string(i)}});
        return nodes;
    };
    const auto whole = [](const List& nodes, int first) {
        for (int i = 0; i < 1000; ++i) {
            const Table node = nodes[i].As<Table>();
            if (node.Get<int>("id") != first + i || node.Get("name", "") != LONG_TEXT + std::to_string(first + i)) {
                return false;
            }
        }
        return true;
    };
    List madeThere;
    std::thread([&] { madeThere = make(0); }).join();
    const List kept = make(1000);
    // The order matters: the first tree was made by a thread that has ended, and dropping it here
    // leaves its blocks with this thread, just before the next tree needs some. The tree made in
    // between must not be touched by that.
    madeThere = nullptr;
    const List madeOfFreed = make(2000);
    // A thread that ends gives back what it kept.
    std::thread([&] { make(3000); }).join();
    EXPECT_TRUE(whole(kept, 1000));
    EXPECT_TRUE(whole(madeOfFreed, 2000));
}

TEST(Unicode, MalformedTextIsRepaired) {
    EXPECT_EQ(Unicode::Repair("сова 🦉"), "сова 🦉");
    // A surrogate pair written as two three-byte sequences, U+D83E and U+DD89, joins into the one
    // character U+1F989.
    EXPECT_EQ(Unicode::Repair("\xED\xA0\xBE\xED\xB6\x89"), "🦉");
    // In order: a stray continuation byte, a lead byte without its tail, an overlong slash, half a
    // surrogate pair, a code point past U+10FFFF and a byte that UTF-8 never uses. Each gives one
    // replacement character, and the letter after it survives.
    for (const char* malformed : {"\x80", "\xD1", "\xC0\xAF", "\xED\xA0\xBE", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_EQ(Unicode::Repair(std::string(malformed) + "a"), "\uFFFDa");
    }
}

TEST(Json, ReadsEachKindAndWritesItBack) {
    const std::string text = R"({"b":[1,-5000000000,0.5,true,null],"a":{"text":"сова \"🦉\"\n"},"none":[]})";
    const Table expected{{"b", List{1, int64_t{-5'000'000'000}, 0.5, true, nullptr}},
                         {"a", Table{{"text", "сова \"🦉\"\n"}}},
                         {"none", List::New()}};
    EXPECT_EQ(Json::Decode(text), Value(expected));
    EXPECT_EQ(Json::Encode(expected), text);
    EXPECT_EQ(Json::Encode(Table{{7, Vec2(1, 2)}, {"tint", Color32{1, 2, 3, 4}}, {"at", DateTime{86'400}}}),
              R"({"7":[1.0,2.0],"tint":[1,2,3,4],"at":"1970-01-02T00:00:00Z"})");
}

TEST(Json, BadTextFailsWithoutBeingQuoted) {
    // The deep nesting must fail as bad text, not exhaust the stack; 1e999 is beyond a double.
    for (const std::string& text : std::vector<std::string>{"", "<html>", R"({"key":"secret)", "1 2", "1e999",
                                                            Repeated("[", 100'000) + Repeated("]", 100'000)}) {
        EXPECT_THAT([&] { Json::Decode(text); }, ThrowsMessage<DataError>(testing::Not(HasSubstr("secret"))));
    }
}

TEST(Lzf, RoundTripsWithinItsBound) {
    Bytes noise(5000);
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = std::hash<std::string>()(std::to_string(i));
    for (const Bytes& data : {Bytes(), Bytes{7}, noise, Bytes(1'000'000, 'a')}) {
        EXPECT_TRUE(Lzf::Decompress(Lzf::Compress(data)) == data);
    }
    // 01 copies two literal bytes; 40 01 then copies four from two bytes back, overlapping its own
    // output. Below, 40 09 reaches ten bytes back when only one has been written.
    EXPECT_EQ(Lzf::Decompress(Hex("01 'ab' 40 01")), Hex("'ababab'"));
    EXPECT_THROW(Lzf::Decompress(Lzf::Compress(Bytes(1'000'000)), 999'999), DataError);
    EXPECT_THROW(Lzf::Decompress(Hex("00 'a' 40 09")), DataError);
}

TEST(DateTimeTest, ReadsTheCommonWaysOfWritingAnInstantAndNothingElse) {
    const double evening = 1'710'009'000;  // 2024-03-09T18:30:00Z
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"2024-03-09T18:30:00Z", evening},
        {"2024-03-09 18:30:00", evening},
        {"2024-03-09T18:30:00.250Z", evening + 0.25},
        {"2024-03-09T21:30:00+03:00", evening},
        {"2024-03-09T13:30:00-0500", evening},
        {"2024-03-09", evening - 18.5 * 3600},
        {"0001-01-01T00:00:00Z", DateTime::YEAR_ONE},
        {"2024-02-30", std::nullopt},
        {"2024-03-09T24:00:00Z", std::nullopt},
        {"2024-03-09T18:30", std::nullopt},
        {"2024-03-09T18:30:00Zjunk", std::nullopt},
        {"09.03.2024", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, seconds] : cases) {
        SCOPED_TRACE(text);
        const std::optional<DateTime> read = DateTime::FromText(text);
        // Stops here on a mismatch, so that the expected seconds are read only when present.
        ASSERT_EQ(read.has_value(), seconds.has_value());
        if (read) EXPECT_DOUBLE_EQ(read->seconds, *seconds);
    }
    EXPECT_EQ(DateTime::FromText(DateTime{evening}.ToText())->seconds, evening);
}

}  // namespace
