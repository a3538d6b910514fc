/*
 * Silences the log after the EngineTest base has been constructed.
 */
#include "fuzz/support/harness.h"

#include "fuzz/support/fuzz_target.h"

Harness::Harness(IntVec2 windowSize) : EngineTest(windowSize) {
    SilenceLog();
}
