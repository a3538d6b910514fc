#pragma once

#include <cstdint>

#include "engine/core/bytes.h"

/// Mutates decoded trees as a broken converter or a damaged file would: it drops keys and items, swaps kinds, writes
/// extreme and non-finite numbers, crosses ids, and copies subtrees elsewhere. Inputs are BOR documents.
namespace TreeMutator {

/// Replaces `document` by a mutation of its tree, no longer than `maxSize`. False when it holds no tree to mutate.
bool Mutate(Bytes& document, size_t maxSize, uint32_t seed);

}  // namespace TreeMutator

/// libFuzzer's own mutation of raw bytes: for the inputs, and a share of the runs, that are better spoilt byte by byte.
/// Weak, since the replay of a corpus has no libFuzzer and never mutates.
extern "C" __attribute__((weak)) size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

/// Mutates the tree of a BOR document; byte-level now and then, so that decoding is fuzzed as well.
size_t MutateDocument(uint8_t* data, size_t size, size_t maxSize, unsigned int seed);
