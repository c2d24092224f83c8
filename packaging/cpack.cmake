# `make package`: the Debian package tessalume_<version>_<arch>.deb, installed under /usr. Its
# library dependencies are computed by dpkg-shlibdeps from the program itself.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessalume)
set(CPACK_PACKAGE_VENDOR "Ansgar Varnholt")
set(CPACK_PACKAGE_CONTACT "Ansgar Varnholt <tessalume@varnholt.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game: clear a field of coloured stones by groups")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Click a group of two or more stones of one colour that touch along an edge: the group\n\
vanishes, the stones above it fall and empty columns close up to the left. With special\n\
stones, undo, a timed auto-drop mode, statistics and best lists, background pictures,\n\
animations and sounds, in German, English and French.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.varnholt.example/tessalume/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
