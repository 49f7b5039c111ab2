# Run at install time: writes the desktop entry with the installed executable's full
# path. Expects TUMBALO_ENTRY_TEMPLATE, TUMBALO_ENTRY (below the prefix) and
# TUMBALO_EXEC_RELATIVE (the executable, below the prefix).
set(exec "${CMAKE_INSTALL_PREFIX}/${TUMBALO_EXEC_RELATIVE}")
# The Exec key has its own quoting rules; a prefix that would need more than quotes
# around a space is refused rather than written half-escaped.
if(exec MATCHES "[\"`$\\\\%\n']")
  message(FATAL_ERROR "Cannot name ${exec} in a desktop entry: choose a prefix without quotes, $, %, backslashes or newlines")
endif()
if(exec MATCHES " ")
  set(exec "\"${exec}\"")
endif()
set(TUMBALO_EXEC "${exec}")
set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${TUMBALO_ENTRY}")
message(STATUS "Installing: ${entry}")
configure_file("${TUMBALO_ENTRY_TEMPLATE}" "${entry}" @ONLY)
file(CHMOD "${entry}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
