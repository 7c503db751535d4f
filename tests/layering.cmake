# Folders of src/ depend one way: a file includes only its own folder and folders of a lower
# layer. Run as a test: cmake -DSOURCE_DIR=<src> -P layering.cmake
# Only window/ and app/ may include the window's header or its form.
set(layer_base 0)
set(layer_jobs 1)
set(layer_catalogue 2)
set(layer_gamedir 2)
set(layer_window 3)
set(layer_app 4)

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(violations "")
foreach(source IN LISTS sources)
    string(REGEX MATCH "^[^/]+" folder "${source}")
    if(NOT DEFINED layer_${folder})
        string(APPEND violations "\n  ${source}: folder ${folder} has no layer")
        continue()
    endif()
    file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^#include \"[a-z]+/")
    if(NOT folder MATCHES "^(window|app)$")
        file(STRINGS "${SOURCE_DIR}/${source}" window_includes
             REGEX "^#include [\"<](window/KavraVodavi\\.h|ui_KavraVodavi\\.h)")
        foreach(line IN LISTS window_includes)
            string(APPEND violations "\n  ${source}: ${line} (the window belongs to window/ and app/)")
        endforeach()
    endif()
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"([a-z]+)/.*" "\\1" included "${line}")
        if(NOT included STREQUAL folder
           AND (NOT DEFINED layer_${included} OR NOT layer_${included} LESS layer_${folder}))
            string(APPEND violations "\n  ${source}: ${line}")
        endif()
    endforeach()
endforeach()
if(violations)
    message(FATAL_ERROR "includes against the layers (base < jobs < catalogue, gamedir < window "
                        "< app):${violations}")
endif()
