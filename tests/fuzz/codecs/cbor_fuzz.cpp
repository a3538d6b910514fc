/*
 * Checks CBOR round trips on the same fuzzer bytes twice, encoding with string references and then
 * without them.
 */
#include "foundation/codecs/cbor.h"
#include "fuzz/support/round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const bool stringReferences : {true, false}) {
        ExpectRoundTrip(
            ByteView(data, size), CBOR::Decode,
            [&](const Value& value) { return CBOR::Encode(value, stringReferences); }, Narrowing::Once);
    }
    return 0;
}
