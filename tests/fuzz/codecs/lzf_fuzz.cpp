/*
 * Checks LZF both ways: any input must survive compressing and unpacking, and input taken as
 * packed data must either fail with DataError or unpack within the limit.
 */
#include "foundation/codecs/lzf.h"
#include "foundation/values/data_error.h"
#include "fuzz/support/fuzz_target.h"

namespace {

/// Small enough that the fuzzer's memory limit is never what stops an unpacking.
constexpr size_t MAX_SIZE = 1 << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ByteView input(data, size);
    // The extra byte keeps the limit above zero for empty input.
    if (Lzf::Decompress(Lzf::Compress(input), size + 1) != Bytes(input.begin(), input.end())) {
        Finding("compressing and unpacking changes the bytes");
    }
    try {
        const Bytes unpacked = Lzf::Decompress(input, MAX_SIZE);
        if (unpacked.size() > MAX_SIZE) Finding("unpacking passes its limit");
        if (Lzf::Decompress(Lzf::Compress(unpacked), MAX_SIZE) != unpacked) Finding("a second round trip differs");
    } catch (const DataError&) {
    }
    return 0;
}
