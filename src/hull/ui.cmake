# Results windows (in dravelin_ui).
target_sources(dravelin_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ResultsWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResultsWindowLayout.cpp
)
