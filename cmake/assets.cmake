# Fills the folder "assets" beside the executables. Each kind of asset adds its outputs to `packaged_assets`.
set(assets_source ${PROJECT_SOURCE_DIR}/assets)
set(assets_output ${PROJECT_BINARY_DIR}/assets)
set(packaged_assets)
file(GLOB_RECURSE asset_names CONFIGURE_DEPENDS RELATIVE ${assets_source} ${assets_source}/*)

# Art is kept as SVG, and packaged as PNG of the drawing's own width and height.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(drawings ${asset_names})
list(FILTER drawings INCLUDE REGEX "\\.svg$")
list(FILTER asset_names EXCLUDE REGEX "\\.(svg|md)$")
foreach(name IN LISTS drawings)
    string(REGEX REPLACE "svg$" "png" picture ${assets_output}/${name})
    get_filename_component(folder ${picture} DIRECTORY)
    add_custom_command(
        OUTPUT ${picture}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${RSVG_CONVERT} --output ${picture} ${assets_source}/${name}
        DEPENDS ${assets_source}/${name}
        COMMENT "Rasterising ${name}")
    list(APPEND packaged_assets ${picture})
endforeach()

# The fonts come from the system's packages.
foreach(font Andika-Regular Andika-Bold Comfortaa-Regular Comfortaa-Bold)
    find_file(FONT_${font} ${font}.ttf PATHS /usr/share/fonts/truetype PATH_SUFFIXES andika comfortaa REQUIRED)
    string(REPLACE "-Regular" "" name ${font})
    configure_file(${FONT_${font}} ${assets_output}/fonts/${name}.ttf COPYONLY)
endforeach()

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
