find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Links `target` privately to libraries given by their pkg-config names.
function(use_libraries target)
    foreach(name IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER "lib_${name}" id)
        pkg_check_modules(${id} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${name})
        target_link_libraries(${target} PRIVATE PkgConfig::${id})
    endforeach()
endfunction()

# glm and fmt are the only libraries that our own headers include.
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
add_library(vocabulary INTERFACE)
target_link_libraries(vocabulary INTERFACE glm::glm fmt::fmt Threads::Threads)
target_compile_definitions(vocabulary INTERFACE GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)
