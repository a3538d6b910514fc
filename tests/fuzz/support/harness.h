#pragma once

#include "support/engine_test.h"

/// The engine of the tests, started once for a whole run of inputs: an offscreen application on a stepped clock over
/// a temporary home. Make it in `LLVMFuzzerInitialize`; it is never destroyed, as the run ends by exiting.
class Harness : public EngineTest {
public:
    explicit Harness(IntVec2 windowSize = {320, 240});

private:
    void TestBody() override {}
};

/// Rasterises on the calling thread only and keeps away from real devices, as the test programs do. Call it first.
void PrepareForGraphics();
