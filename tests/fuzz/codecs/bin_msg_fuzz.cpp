#include "foundation/codecs/bin_msg.h"
#include "fuzz/support/round_trip.h"

namespace {

/// A type that documents may hold objects of, so that object records are read too.
const BinMsg::ObjectType TYPES[] = {{"Point", {"x", "y"}}, {"Empty", {}}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ExpectRoundTrip(
        ByteView(data, size), [](ByteView bytes) { return BinMsg::Decode(bytes, TYPES); },
        [](const Value& value) { return BinMsg::Encode(value); }, Narrowing::None);
    return 0;
}
