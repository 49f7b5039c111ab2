# A Debian package: cpack -G DEB in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tumbalo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${TUMBALO_MAKER})
set(CPACK_PACKAGE_CONTACT "${TUMBALO_MAKER} <tumbalo@quarnhelm.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_FILE_NAME tumbalo_${PROJECT_VERSION}_amd64)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card-matching memory game for children")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TUMBALO_HOMEPAGE})
# The libraries come from the binaries themselves; what is only loaded by name
# (the window system's plugin, the fonts the pictures and labels are set in) is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, fonts-dejavu-core")
# Recommended: a native window on Wayland; Qt's own texts (the error box's button, say) in
# the player's language; the speech engines, loaded only when the names are to be said.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, qt6-translations-l10n, libespeak-ng1, espeak-ng-data, libflite1")
# CPack puts the summary first and indents these lines itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tumbalo is a memory game for children of four and up. Forty-eight cards lie
face down in six rows of eight: turn up two at a time and find the pairs.
Every card shows a creature with its English name, its initial in red, so
the game also teaches the alphabet. One pair shows the unicorn: find it
quickly to turn the countdown bonus into points, and get onto the table of
the ten best scores.")
include(CPack)
