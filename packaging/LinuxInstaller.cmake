# The Linux release for the self-update: a makeself archive of the install tree with
# install-for-user.sh, which installs for the user who runs it, under ~/.local, and starts the
# program. make-packages builds it beside the .deb.

set(VODAVI_LINUX_INSTALLER_NAME
    "kavra-vodavi-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR}.run")
set(VODAVI_LINUX_INSTALLER_NAME "${VODAVI_LINUX_INSTALLER_NAME}" PARENT_SCOPE)

configure_file(install-for-user.sh.in install-for-user.sh @ONLY)
configure_file(make-packages.in make-packages @ONLY)
