# The source folders from the bottom up. A folder includes only itself and the folders before it;
# the layers test (cmake/CheckLayers.cmake) fails on any include of a folder after it. Inside
# src/content its subfolders are layers the same way, with content's own files above them.
set(RUNNER_LAYERS platform common ads run boosters bosses heroes shop cases rewards quests shell content media frontend app main web)
set(RUNNER_CONTENT_LAYERS data looks ui)

add_test(NAME Layers.NoFolderIncludesOneAboveIt
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}/src "-DLAYERS=${RUNNER_LAYERS}" "-DCONTENT_LAYERS=${RUNNER_CONTENT_LAYERS}"
                 -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake)
