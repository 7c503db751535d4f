# The .deb, made by CPack from the install rules. Its dependencies come from the binaries
# (dpkg-shlibdeps); Wine with its 32-bit part is recommended, for mods that carry a patcher. wine32
# exists for i386 alone and is Multi-Arch: foreign, so its i386 build satisfies an amd64 package.

execute_process(COMMAND dpkg --print-architecture
    OUTPUT_VARIABLE VODAVI_DEB_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
set(VODAVI_DEB_FILE_NAME "kavra-vodavi_${PROJECT_VERSION}_${VODAVI_DEB_ARCHITECTURE}.deb")
set(VODAVI_DEB_FILE_NAME "${VODAVI_DEB_FILE_NAME}" PARENT_SCOPE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kavra-vodavi)
set(CPACK_PACKAGE_VENDOR Tessvik)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${VODAVI_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mod manager for the game Kavra")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Kavra Vodavi shows the mod catalogue of the project's server, one tab for each
category, and installs a mod with one click: it downloads the mod, checks its
SHA-256 digest and merges it into the game directory. It runs a mod's patcher
through Wine only when the project has signed it, keeps the game's mod loader
current and updates itself with installers signed by the project.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME "${VODAVI_DEB_FILE_NAME}")
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE "${VODAVI_DEB_ARCHITECTURE}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "wine, wine32")
include(CPack)
