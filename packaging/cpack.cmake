# SPDX-License-Identifier: GPL-3.0-or-later
# `make package`: the Debian package tessalume_<version>_<arch>.deb, installed under /usr with the
# program in /usr/games (the package's build sets CMAKE_INSTALL_BINDIR=games). Its library
# dependencies are computed by dpkg-shlibdeps from the program itself.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessalume)
set(CPACK_PACKAGE_VENDOR "Ansgar Varnholt")
set(CPACK_PACKAGE_CONTACT "Ansgar Varnholt <tessalume@varnholt.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game: clear a field of coloured stones by groups")
# The lines of the long description stay within the 80 columns that package tools show.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Click a group of two or more stones of one colour that touch along an edge:\n\
the group vanishes, the stones above it fall and empty columns close up to\n\
the left. With special stones, undo, a timed auto-drop mode, statistics and\n\
best lists, background pictures, animations and sounds, in German, English\n\
and French.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (dialog buttons, file and colour dialogs) in the game's language; without them
# they are English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/cpack_remove_comments.cmake)
# The package's files and its archive carry the time of the sources, not of the build.
configure_file(${CMAKE_CURRENT_LIST_DIR}/cpack_project_config.cmake.in
               ${PROJECT_BINARY_DIR}/cpack_project_config.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cpack_project_config.cmake)
# The release's source tarball is `make dist` (git archive: the tracked files, the commit's
# time). CPack's own, `make package_source` in the build folder, leaves out git's files and the
# build folders as well.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git($|/)" "/build[^/]*/" "/\\\\.cache/")
include(CPack)
