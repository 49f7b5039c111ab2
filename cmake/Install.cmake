# The game where a system keeps games, its sound module in a folder of its own; the
# data files bring their own rules (data/).
install(TARGETS tumbalo RUNTIME DESTINATION ${TUMBALO_INSTALL_GAMEDIR})
# A module is loaded, never run: no execute bit.
install(TARGETS tumbalo-sound LIBRARY DESTINATION ${TUMBALO_INSTALL_MODULEDIR}
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
