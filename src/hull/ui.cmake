# Results windows (in dravelin_ui). This folder is read before the top-level
# file declares dravelin_ui, so the sources are added once it has; EVAL fixes
# their paths now, since a deferred call expands its arguments only later.
cmake_language(EVAL CODE "
  cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL target_sources dravelin_ui PRIVATE
    [[${CMAKE_CURRENT_LIST_DIR}/ResultsWindow.cpp]]
    [[${CMAKE_CURRENT_LIST_DIR}/ResultsWindowLayout.cpp]]
  )
")
