# The program's identity and build settings, shared by the code (through the
# generated BuildConfig.h) and the installed metadata.
include(GNUInstallDirs)

set(TUMBALO_HOMEPAGE "https://quarnhelm.org/tumbalo/" CACHE STRING
    "The maker's homepage: opened by Visit homepage and named in the software centre")
# It goes into a C++ string and an XML file unescaped, and to the browser as is.
if(NOT TUMBALO_HOMEPAGE MATCHES "^https?://[A-Za-z0-9._~:/?#@!$&'()*+,;=%-]+$")
  message(FATAL_ERROR "TUMBALO_HOMEPAGE must be a plain http(s) address: '${TUMBALO_HOMEPAGE}'")
endif()
string(REPLACE "&" "&amp;" TUMBALO_HOMEPAGE_XML "${TUMBALO_HOMEPAGE}")
string(REPLACE "'" "&apos;" TUMBALO_HOMEPAGE_XML "${TUMBALO_HOMEPAGE_XML}")

# One id names the desktop entry, the icon and the software-centre entry.
set(TUMBALO_APP_ID "org.quarnhelm.Tumbalo")
set(TUMBALO_MAKER "Quarnhelm")
set(TUMBALO_LICENSE "GPL-3.0-or-later")

# Where a game's executable goes; the sound module has a folder of its own that
# is not on the library path.
set(TUMBALO_INSTALL_GAMEDIR "games" CACHE STRING "Folder of the executable, below the prefix")
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(module_dir "lib/${CMAKE_LIBRARY_ARCHITECTURE}/tumbalo") # Debian's multiarch folders
else()
  set(module_dir "${CMAKE_INSTALL_LIBDIR}/tumbalo")
endif()
set(TUMBALO_INSTALL_MODULEDIR "${module_dir}" CACHE STRING
    "Folder of the sound module, below the prefix")
# The game finds its module from its own folder, so any prefix works; the build
# tree keeps the same relative layout.
file(RELATIVE_PATH TUMBALO_MODULE_FROM_EXE
     "/prefix/${TUMBALO_INSTALL_GAMEDIR}" "/prefix/${TUMBALO_INSTALL_MODULEDIR}")
set(TUMBALO_INSTALL_DOCDIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/tumbalo")
# Folders made by an install are 755 whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(TUMBALO_BUILD_MODULE_DIR "${PROJECT_BINARY_DIR}/src/app/${TUMBALO_MODULE_FROM_EXE}")
cmake_path(NORMAL_PATH TUMBALO_BUILD_MODULE_DIR)

configure_file(${PROJECT_SOURCE_DIR}/cmake/BuildConfig.h.in
               ${PROJECT_BINARY_DIR}/generated/BuildConfig.h @ONLY)
include_directories(${PROJECT_BINARY_DIR}/generated)
