# Read by cpack before each of its generators packs anything. The Debian package is laid out as
# Debian lays out games: below /usr, the program in /usr/games. Only a build configured that way,
# as scripts/build-package configures it, may be packed into it; an ordinary build would give a
# package of files below its own install prefix, /usr/local by default, which Debian's tools
# reject. The source archive (CPackSourceConfig.cmake) holds the sources as they are, whatever
# the build.
if(CPACK_GENERATOR STREQUAL "DEB")
    if(NOT CPACK_TUBIX_PREFIX STREQUAL "/usr" OR NOT CPACK_TUBIX_BINDIR STREQUAL "games")
        message(FATAL_ERROR
            "This build installs below ${CPACK_TUBIX_PREFIX} (programs in ${CPACK_TUBIX_BINDIR}/), "
            "not as a Debian package is laid out (/usr, programs in games/). Build the package "
            "with `make package` (scripts/build-package), not with cpack in another build.")
    endif()
    set(CPACK_PACKAGING_INSTALL_PREFIX ${CPACK_TUBIX_PREFIX})
endif()
