# Test fixtures made at build time, never committed: 32-bit Windows libraries built with
# mingw-w64 and signed with osslsigncode. Everything lands in VODAVI_TEST_DATA_DIR.
# Every test executable depends on vodavi_test_fixtures, so fixtures exist before tests run.

add_custom_target(vodavi_test_fixtures)

# vodavi_add_pe_library(<name> SOURCE <file.c> [FLAGS <extra compiler flags>...]
#                       [LINK <libraries it imports from>...] [HEADERS <headers it includes>...])
# Builds the 32-bit <name>.dll: -shared -static -s, plain cdecl exports.
function(vodavi_add_pe_library name)
    cmake_parse_arguments(ARG "" "SOURCE" "FLAGS;LINK;HEADERS" ${ARGN})
    set(output "${VODAVI_TEST_DATA_DIR}/${name}.dll")
    add_custom_command(OUTPUT "${output}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${VODAVI_TEST_DATA_DIR}"
        COMMAND i686-w64-mingw32-gcc -shared -static -s -O2 ${ARG_FLAGS} -o "${output}"
                "${ARG_SOURCE}" ${ARG_LINK}
        DEPENDS "${ARG_SOURCE}" ${ARG_LINK} ${ARG_HEADERS}
        COMMENT "Building the test library ${name}.dll")
    add_custom_target(fixture_${name} DEPENDS "${output}")
    add_dependencies(vodavi_test_fixtures fixture_${name})
endfunction()

# vodavi_add_pe64_library(<name> SOURCE <file.s>)
# Builds <name>.dll, a 64-bit (PE32+) library, from assembly with the x86-64 binutils alone.
function(vodavi_add_pe64_library name)
    cmake_parse_arguments(ARG "" "SOURCE" "" ${ARGN})
    set(output "${VODAVI_TEST_DATA_DIR}/${name}.dll")
    set(object "${CMAKE_CURRENT_BINARY_DIR}/${name}.o")
    add_custom_command(OUTPUT "${output}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${VODAVI_TEST_DATA_DIR}"
        COMMAND x86_64-w64-mingw32-as -o "${object}" "${ARG_SOURCE}"
        COMMAND x86_64-w64-mingw32-ld -shared -s --entry=0 -o "${output}" "${object}"
        DEPENDS "${ARG_SOURCE}"
        COMMENT "Building the 64-bit test library ${name}.dll")
    add_custom_target(fixture_${name} DEPENDS "${output}")
    add_dependencies(vodavi_test_fixtures fixture_${name})
endfunction()

# vodavi_sign_pe(<name> INPUT <library name> CERT <mod|other|twin|expired> [HASH sha256])
# Signs <INPUT>.dll into <name>.dll with a certificate of make-test-keys.sh, at a fixed time so
# that the fixture is the same at every build.
function(vodavi_sign_pe name)
    cmake_parse_arguments(ARG "" "INPUT;CERT;HASH" "" ${ARGN})
    if(NOT ARG_HASH)
        set(ARG_HASH sha256)
    endif()
    set(input "${VODAVI_TEST_DATA_DIR}/${ARG_INPUT}.dll")
    set(output "${VODAVI_TEST_DATA_DIR}/${name}.dll")
    add_custom_command(OUTPUT "${output}"
        COMMAND "${CMAKE_COMMAND}" -E remove -f "${output}"
        COMMAND osslsigncode sign -certs "${VODAVI_TEST_DATA_DIR}/${ARG_CERT}.pem"
                -key "${VODAVI_TEST_DATA_DIR}/${ARG_CERT}.key" -h ${ARG_HASH} -time 1700000000
                -in "${input}" -out "${output}" > /dev/null
        DEPENDS "${input}" "${VODAVI_TEST_DATA_DIR}/ca.pem"
        COMMENT "Signing ${name}.dll with the ${ARG_CERT} certificate (${ARG_HASH})")
    add_custom_target(fixture_${name} DEPENDS "${output}")
    add_dependencies(fixture_${name} fixture_${ARG_INPUT} vodavi_test_keys)
    add_dependencies(vodavi_test_fixtures fixture_${name})
endfunction()
