/*
 * Checks BOR by decoding fuzzer bytes and encoding the result, allowing no narrowing.
 */
#include "foundation/codecs/bor.h"
#include "fuzz/support/round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ExpectRoundTrip(ByteView(data, size), BOR::Decode, BOR::Encode, Narrowing::None);
    return 0;
}
