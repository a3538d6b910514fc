#include <dlfcn.h>
#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Tests run side by side, so each rasterises on its own thread only; and they never reach for a real GPU, whose
    // pixels would differ from machine to machine.
    setenv("LP_NUM_THREADS", "0", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("ALSOFT_DRIVERS", "none", 1);  // Nor for a real sound card.
    // Mesa leaks a few bytes when its driver is unloaded, which the leak checker would lay at our door.
    for (const char* library : {"libEGL_mesa.so.0", SOFTWARE_GL_DRIVER}) dlopen(library, RTLD_LAZY | RTLD_NODELETE);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
