# Fills the folder "assets" beside the executables. Each kind of asset adds its outputs to `packaged_assets`.
set(assets_source ${PROJECT_SOURCE_DIR}/assets)
set(assets_output ${PROJECT_BINARY_DIR}/assets)
set(packaged_assets)
file(GLOB_RECURSE asset_names CONFIGURE_DEPENDS RELATIVE ${assets_source} ${assets_source}/*)

# Whatever no other rule converts is copied as it is.
foreach(name IN LISTS asset_names)
    add_custom_command(
        OUTPUT ${assets_output}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${assets_source}/${name} ${assets_output}/${name}
        DEPENDS ${assets_source}/${name}
        COMMENT "Copying ${name}")
    list(APPEND packaged_assets ${assets_output}/${name})
endforeach()

add_custom_target(assets ALL DEPENDS ${packaged_assets})
add_dependencies(engine assets)
