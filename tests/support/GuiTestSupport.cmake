# The shared fixture of the window tests and the helper that adds one QtTest
# executable.
include_guard(GLOBAL)

find_package(Qt6 REQUIRED COMPONENTS Test)

add_library(dravelin_gui_test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/GuiTestSupport.cpp
            ${CMAKE_CURRENT_LIST_DIR}/DialogAnswers.cpp)
target_link_libraries(dravelin_gui_test_support PUBLIC dravelin_ui Qt6::Test PRIVATE dravelin_warnings)
target_include_directories(dravelin_gui_test_support PUBLIC ${PROJECT_SOURCE_DIR}/tests)

include(${CMAKE_CURRENT_LIST_DIR}/TestFonts.cmake)

# A QtTest executable of window tests, run offscreen, labelled gui, with the
# fonts that scripts/setup installs (tests/support/TestFonts.cpp) and Qt's
# test folders in place of the user's (tests/support/TestPaths.cpp).
function(dravelin_add_qtest name)
  add_executable(${name} ${ARGN} ${PROJECT_SOURCE_DIR}/tests/support/TestPaths.cpp)
  dravelin_use_test_fonts(${name})
  target_link_libraries(${name} PRIVATE dravelin_gui_test_support dravelin_warnings)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS gui TIMEOUT 120 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
