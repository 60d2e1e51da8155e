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

# Qt's private classes keep no binary compatibility between releases, not even patch releases.
# Debian's Qt core library provides the version of Qt's ABI as the virtual package qt6-base-abi,
# and every package that uses private classes depends on exactly the one it was built with, so
# that a Qt update cannot leave the game calling into a changed class.
if(CPACK_GENERATOR STREQUAL "DEB")
    file(REAL_PATH "${CPACK_TUBIX_QT_CORE}" tubix_qt_core)
    execute_process(COMMAND dpkg-query --search "${tubix_qt_core}"
                    OUTPUT_VARIABLE tubix_qt_owner RESULT_VARIABLE tubix_qt_search
                    ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(REGEX REPLACE ":[^:]*$" "" tubix_qt_owner "${tubix_qt_owner}")
    set(tubix_qt_abi "")
    if(tubix_qt_search EQUAL 0)
        execute_process(COMMAND dpkg-query --show --showformat=\${Provides} "${tubix_qt_owner}"
                        OUTPUT_VARIABLE tubix_qt_provides ERROR_QUIET)
        string(REGEX MATCH "qt6-base-abi \\(= [^)]+\\)" tubix_qt_abi "${tubix_qt_provides}")
    endif()
    if(NOT tubix_qt_abi)
        message(FATAL_ERROR
            "The program was built with the Qt of ${tubix_qt_core}, which no Debian package "
            "providing qt6-base-abi holds: a package could not name the Qt it needs. Build the "
            "package with Debian's Qt.")
    endif()
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${tubix_qt_abi}")
endif()
