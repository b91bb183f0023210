# Writes <out>/Scenes/index.json listing every scene file in <src>/Scenes.
# The start-up scene "Boot" comes first (the level catalogue takes scene 0
# for the start-up scene, not a level), the others in name order, so that a
# level whose name sorts before it ("BasketDraw_1") still counts as packed.
# Run as: cmake -DSRC=... -DOUT=... -P make_scene_index.cmake
file(GLOB scenes RELATIVE ${SRC}/Scenes ${SRC}/Scenes/*.json)
list(REMOVE_ITEM scenes index.json)
list(SORT scenes)
list(FIND scenes Boot.json boot)
if(NOT boot EQUAL -1)
  list(REMOVE_ITEM scenes Boot.json)
  list(INSERT scenes 0 Boot.json)
endif()
set(names "")
foreach(s ${scenes})
  string(REGEX REPLACE "\\.json$" "" n ${s})
  list(APPEND names "\"${n}\"")
endforeach()
list(JOIN names ", " joined)
file(MAKE_DIRECTORY ${OUT}/Scenes)
file(WRITE ${OUT}/Scenes/index.json.tmp "{\"scenes\": [${joined}]}\n")
file(COPY_FILE ${OUT}/Scenes/index.json.tmp ${OUT}/Scenes/index.json ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}/Scenes/index.json.tmp)
