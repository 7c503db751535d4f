# The 32-bit Windows build, cross-compiled with mingw-w64 against the libraries that
# scripts/windows-sdk builds:
#
#   cmake -S . -B build/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/windows-i686.cmake \
#       -DVODAVI_WINDOWS_SDK="$(scripts/windows-sdk)"
#
# scripts/windows-build does just that. Everything is linked statically: one .exe, no DLLs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

if(NOT VODAVI_WINDOWS_SDK)
    set(VODAVI_WINDOWS_SDK "$ENV{VODAVI_WINDOWS_SDK}")
endif()
if(NOT IS_DIRECTORY "${VODAVI_WINDOWS_SDK}")
    message(FATAL_ERROR "VODAVI_WINDOWS_SDK must name the prefix that scripts/windows-sdk prints")
endif()
set(VODAVI_WINDOWS_SDK "${VODAVI_WINDOWS_SDK}" CACHE PATH "Prefix of the Windows libraries")
# Try-compile projects see the toolchain file without the cache.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VODAVI_WINDOWS_SDK)

set(CMAKE_FIND_ROOT_PATH "${VODAVI_WINDOWS_SDK}" /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(OPENSSL_USE_STATIC_LIBS TRUE)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
