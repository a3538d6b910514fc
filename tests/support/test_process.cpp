#include "support/test_process.h"

#include <dlfcn.h>

#include <cstdlib>
#include <initializer_list>

void PrepareTestProcess() {
    setenv("LP_NUM_THREADS", "0", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("ALSOFT_DRIVERS", "none", 1);
    // Mesa leaks a few bytes when its driver is unloaded, which the leak checker would lay at our door.
    for (const char* library : {"libEGL_mesa.so.0", SOFTWARE_GL_DRIVER}) dlopen(library, RTLD_LAZY | RTLD_NODELETE);
}
