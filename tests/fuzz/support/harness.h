#pragma once

#include "support/engine_test.h"
#include "support/test_process.h"

/// The engine of the tests, started once for a whole run of inputs: an offscreen application on a stepped clock over
/// a temporary home. Make it in `LLVMFuzzerInitialize`, after `PrepareTestProcess`; it is never destroyed, as the run
/// ends by exiting.
class Harness : public EngineTest {
public:
    explicit Harness(IntVec2 windowSize = {320, 240});

private:
    void TestBody() override {}
};
