/*
 * Prepares the process before GoogleMock reads its arguments and the tests run.
 */
#include <gmock/gmock.h>

#include "support/test_process.h"

int main(int argc, char** argv) {
    PrepareTestProcess();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
