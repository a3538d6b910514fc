# Makes the folder src/<name> a library that stands on the layer below it.
#   add_layer(<name> [ON <lower layer>] [USES <pkg-config name>...] [EXCEPT <regex of sources>])
function(add_layer name)
    cmake_parse_arguments(arg "" "ON;EXCEPT" "USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC vocabulary ${arg_ON})
    use_libraries(${name} ${arg_USES})
endfunction()

# The linker notices a call that points up the layers, but not an include of inline code.
add_custom_target(check_layers ALL COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-layers)
