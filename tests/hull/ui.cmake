# Tests of the results windows.
include(${PROJECT_SOURCE_DIR}/tests/app/GuiTestSupport.cmake)

dravelin_add_qtest(results_window_tests ${CMAKE_CURRENT_LIST_DIR}/ResultsWindowTest.cpp)
