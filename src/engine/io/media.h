#pragma once

#include <memory>

#include "engine/core/bytes.h"
#include "engine/io/workers.h"

class Texture;

/// Decodes bytes that are at hand already on a worker. The callback gets null when they do not decode.
/// A request does the same for what it fetches: see `DecodeAs`.
namespace Media {

Job DecodeTexture(Bytes bytes, Callback<std::shared_ptr<Texture>> onDone);

}  // namespace Media
