#include "foundation/codecs/lzf.h"

#include <algorithm>
#include <cerrno>

#include "foundation/values/data_error.h"

extern "C" {
#include <lzf.h>
}

namespace Lzf {
namespace {
constexpr size_t USUAL_RATIO = 4;
/// Data that does not compress grows by a byte in 32, and the library wants a little room beyond its output.
constexpr size_t LITERAL_RUN = 32, SLACK = 16;
}  // namespace

Bytes Compress(ByteView data) {
    if (data.empty()) return {};
    if (data.size() > MAX_SIZE) throw DataError("the data is too large to compress");
    Bytes packed(data.size() + data.size() / LITERAL_RUN + SLACK);
    packed.resize(lzf_compress(data.data(), data.size(), packed.data(), packed.size()));
    return packed;
}

Bytes Decompress(ByteView data, size_t maxSize) {
    if (data.empty()) return {};
    // The format does not tell its unpacked size, so the buffer grows until it fits.
    for (size_t room = data.size() * USUAL_RATIO;; room *= 2) {
        Bytes unpacked(std::min(room, maxSize));
        if (const size_t size = lzf_decompress(data.data(), data.size(), unpacked.data(), unpacked.size())) {
            unpacked.resize(size);
            return unpacked;
        }
        if (errno != E2BIG) throw DataError("the compressed data is malformed");
        if (room >= maxSize) throw DataError("the compressed data unpacks to too many bytes");
    }
}

}  // namespace Lzf
