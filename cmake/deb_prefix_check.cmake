# Read by cpack: a Debian package installs into /usr, and the program names its paths under the
# prefix that the build was configured with.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_PACKAGING_INSTALL_PREFIX STREQUAL "/usr")
    message(FATAL_ERROR "A .deb needs a build configured with -DCMAKE_INSTALL_PREFIX=/usr "
                        "(this one has ${CPACK_PACKAGING_INSTALL_PREFIX}); tools/package.sh makes one.")
endif()
