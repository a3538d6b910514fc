#include "foundation/codecs/plist.h"
#include "fuzz/support/round_trip.h"

namespace {

/// The walk by object index that readers of big files use, over the first objects of the file.
void Walk(ByteView bytes) {
    Plist plist{Bytes(bytes.begin(), bytes.end())};
    for (int index = Plist::ROOT; index < 64; ++index) try {
            plist.GetValue(index);
            plist.GetHashtable(index);
            plist.GetArrayList(index);
            if (const auto dict = plist.GetDict(index)) plist.GetString("name", *dict);
            plist.GetArray(index);
            plist.GetString(index);
            plist.GetNumber(index);
            plist.GetDate(index);
        } catch (const DataError&) {
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto encode = [](const Value& value) {
        try {
            return Plist::Encode(value);
        } catch (const DataError&) {
            return Bytes();  // A kind that the format lacks.
        }
    };
    ExpectRoundTrip(ByteView(data, size), [](ByteView bytes) { return Plist::Decode(bytes); }, encode, Narrowing::Once);
    try {
        Walk(ByteView(data, size));
    } catch (const DataError&) {
    }
    return 0;
}
