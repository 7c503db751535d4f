# vodavi_add_outdated_program(<target> QRC <resources>)
# The real program with the resources given (the test keys), one version behind (1.1.1), for the
# self-update tests. Only its identity is compiled again, with the older version; the linker then
# never takes the core library's copy.
function(vodavi_add_outdated_program target)
    cmake_parse_arguments(ARG "" "QRC" "" ${ARGN})
    set(PROJECT_VERSION "1.1.1")
    configure_file("${PROJECT_SOURCE_DIR}/src/BuildConfig.h.in" outdated/BuildConfig.h @ONLY)
    add_executable(${target} WIN32
        "${PROJECT_SOURCE_DIR}/src/app/main.cpp"
        "${PROJECT_SOURCE_DIR}/src/app/ApplicationIdentity.cpp"
        "${ARG_QRC}")
    target_include_directories(${target} BEFORE PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/outdated")
    target_link_libraries(${target} PRIVATE vodavi_core)
endfunction()
