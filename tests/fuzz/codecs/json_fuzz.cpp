/*
 * Checks the JSON round trip on the input's bytes, taken as text.
 */
#include "foundation/codecs/json.h"
#include "fuzz/support/round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ExpectRoundTrip(AsText(ByteView(data, size)), Json::Decode, Json::Encode, Narrowing::None);
    return 0;
}
