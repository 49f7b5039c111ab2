# The sound clips are synthesised from their recipes at build time, packed and embedded
# compressed as :/clips/0.pack to :/clips/3.pack (ClipPack.h); the WAVE files stay for
# the tests.
set(CLIP_DIR ${CMAKE_BINARY_DIR}/clips)
set(CLIP_PACK_DIR ${CLIP_DIR}/packs)
set(CLIP_RECIPES)
set(CLIP_OUTPUTS)
set(CLIP_PACKS)
foreach(i RANGE 0 3)
  list(APPEND CLIP_RECIPES ${PROJECT_SOURCE_DIR}/assets/clips/${i}.clip)
  list(APPEND CLIP_OUTPUTS ${CLIP_DIR}/${i}.wav)
  list(APPEND CLIP_PACKS ${CLIP_PACK_DIR}/${i}.pack)
endforeach()

add_custom_command(
  OUTPUT ${CLIP_OUTPUTS}
  COMMAND $<TARGET_FILE:clipgen> ${CLIP_DIR} ${CLIP_RECIPES}
  DEPENDS clipgen ${CLIP_RECIPES}
  COMMENT "Synthesising the sound clips"
  VERBATIM)
add_custom_command(
  OUTPUT ${CLIP_PACKS}
  COMMAND $<TARGET_FILE:clippack> ${CLIP_PACK_DIR} ${CLIP_OUTPUTS}
  DEPENDS clippack ${CLIP_OUTPUTS}
  COMMENT "Packing the sound clips"
  VERBATIM)
add_custom_target(clips DEPENDS ${CLIP_OUTPUTS} ${CLIP_PACKS})
add_dependencies(media clips)
qt_add_resources(media "clips"
  PREFIX "/clips"
  BASE ${CLIP_PACK_DIR}
  OPTIONS --compress-algo zstd --compress 19 --threshold 0
  FILES ${CLIP_PACKS}
  OUTPUT_TARGETS CLIP_RESOURCE_TARGETS)
foreach(t ${CLIP_RESOURCE_TARGETS})
  add_dependencies(${t} clips)
endforeach()
set(TUMBALO_CLIP_DIR ${CLIP_DIR} CACHE INTERNAL "synthesised clips")
