# The patcher runner, with real patcher libraries built by mingw-w64, through real Wine in a new
# prefix that the test makes. Each test executable gets its patcher host built beside it: the runner
# looks for the host beside the running program.

set(patchers "${CMAKE_CURRENT_SOURCE_DIR}/patchers")

# vodavi_add_patcher_runner_test(<test> ARCH <win32|win64> COMPILER_PREFIX <mingw-w64 triple>
#                                [WINE_LOADER <Wine's loader for ARCH>])
function(vodavi_add_patcher_runner_test test)
    cmake_parse_arguments(ARG "" "ARCH;COMPILER_PREFIX;WINE_LOADER" "" ${ARGN})
    set(prefix "${test}_")
    vodavi_add_pe_library(${prefix}companion SOURCE "${patchers}/companion.c"
        COMPILER ${ARG_COMPILER_PREFIX}-gcc)
    vodavi_add_pe_library(${prefix}writes_file SOURCE "${patchers}/patcher.c"
        COMPILER ${ARG_COMPILER_PREFIX}-gcc FLAGS -DWRITES_FILE)
    vodavi_add_pe_library(${prefix}fails SOURCE "${patchers}/patcher.c"
        COMPILER ${ARG_COMPILER_PREFIX}-gcc FLAGS -DFAILS)
    vodavi_add_pe_library(${prefix}length_300 SOURCE "${patchers}/patcher.c"
        COMPILER ${ARG_COMPILER_PREFIX}-gcc FLAGS -DFAILS -DREPORTED_LENGTH=300)
    vodavi_add_pe_library(${prefix}length_negative SOURCE "${patchers}/patcher.c"
        COMPILER ${ARG_COMPILER_PREFIX}-gcc FLAGS -DFAILS -DREPORTED_LENGTH=-5)
    vodavi_add_pe_library(${prefix}no_export SOURCE "${patchers}/patcher.c"
        COMPILER ${ARG_COMPILER_PREFIX}-gcc FLAGS -DEXPORT_NAME=Apply)
    vodavi_add_pe_library(${prefix}needs_companion SOURCE "${patchers}/patcher.c"
        COMPILER ${ARG_COMPILER_PREFIX}-gcc FLAGS -DNEEDS_COMPANION
        LINK "${VODAVI_TEST_DATA_DIR}/${prefix}companion.dll")

    vodavi_add_qtest(${test} SOURCES tst_patcherrunner.cpp TIMEOUT 900 LABELS wine)
    set(directory "${CMAKE_CURRENT_BINARY_DIR}/${test}")
    set_target_properties(${test} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${directory}")
    vodavi_add_patcher_host(${test}_host COMPILER ${ARG_COMPILER_PREFIX}-g++
        OUTPUT "${directory}/${VODAVI_PATCHER_HOST_NAME}")
    add_dependencies(${test} ${test}_host)
    target_compile_definitions(${test} PRIVATE
        WINE_ARCH="${ARG_ARCH}"
        FIXTURE_PREFIX="${prefix}"
        WINE_LOADER="${ARG_WINE_LOADER}"
        VODAVI_PATCHER_HOST_NAME="${VODAVI_PATCHER_HOST_NAME}")
endfunction()

# The product: 32-bit patchers, as the Windows build loads them, through `wine`. A kernel built
# without IA-32 emulation runs no 32-bit program at all (Wine's 32-bit loader fails with "Exec
# format error"); there this test cannot run, and the configure step says so.
execute_process(COMMAND /usr/lib/wine/wine --version
    RESULT_VARIABLE wine32_result OUTPUT_QUIET ERROR_VARIABLE wine32_error)
if(wine32_result EQUAL 0)
    vodavi_add_patcher_runner_test(tst_patcherrunner ARCH win32 COMPILER_PREFIX i686-w64-mingw32)
else()
    message(WARNING "32-bit Wine cannot run on this machine (${wine32_error}): "
        "tst_patcherrunner (32-bit patchers) is not registered; tst_patcherrunner_win64 runs the "
        "same cases through Wine's 64-bit loader.")
endif()

# The same sources built for x86-64 and run by Wine's 64-bit loader under the name `wine`: where
# the kernel runs no 32-bit code, this is the part of the runner that can run through Wine.
vodavi_add_patcher_runner_test(tst_patcherrunner_win64 ARCH win64 COMPILER_PREFIX x86_64-w64-mingw32
    WINE_LOADER /usr/lib/wine/wine64)
