# The layers of src/: each folder is one library whose headers are reached as
# "<folder>/Name.h" only through an include root of its own, which a target gets by
# linking that library (or, for headers alone, by asking for it). Nothing exports src/
# itself, so an include that the links do not allow fails to compile.
#
#   app -> windows -> game, scores, media -> toolkit -> Qt Widgets
#   game, scores -> Qt Core only;  sound -> media's headers, Qt Core, libpulse

# Sets out to the include root that holds only src/<folder>.
function(tumbalo_layer_root folder out)
  set(root ${PROJECT_BINARY_DIR}/layers/${folder})
  if(NOT IS_SYMLINK ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# tumbalo_layer(NAME folder SOURCES files... LINKS targets...)
# A static library of the folder's sources; whatever links it reaches its headers, and
# those of the LINKS, which its headers may use.
function(tumbalo_layer)
  cmake_parse_arguments(L "" "NAME" "SOURCES;LINKS" ${ARGN})
  add_library(${L_NAME} STATIC ${L_SOURCES})
  tumbalo_layer_root(${L_NAME} root)
  target_include_directories(${L_NAME} PUBLIC ${root})
  target_link_libraries(${L_NAME} PUBLIC ${L_LINKS})
endfunction()
