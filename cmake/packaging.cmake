# The Debian package: "cpack -G DEB" packs what "cmake --install" installs, under the configured prefix.
set(CPACK_PACKAGE_NAME tavscr)
set(CPACK_PACKAGE_VENDOR "tavscr developers")
set(CPACK_PACKAGE_CONTACT "tavscr developers <tavscr@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "screen saver of tiny creatures that wander and multiply")
set(CPACK_PACKAGE_DESCRIPTION [[
A few tiny creatures, trails of single points, wander over a background
colour of your choice and multiply by fission. The program runs on its own,
started by an idle launcher on X11 or Wayland, or as a display mode of
XScreenSaver and of the MATE screen saver, on every monitor. A settings
dialog sets the number, speed, fertility, length, size and colours of the
creatures.]])
# The program and its manual page name their paths under the configured prefix.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The dialog, the menus, the help and the panel are in Japanese: without such a font they show boxes,
# and apt installs recommendations but not suggestions.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "xscreensaver | mate-screensaver, qt6-wayland, fonts-noto-cjk | fonts-ipafont-gothic | fonts-vlgothic")

set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/deb_prefix_check.cmake)
include(CPack)
