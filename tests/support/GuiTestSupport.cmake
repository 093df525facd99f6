# The shared fixture of the window tests and the helper that adds one QtTest
# executable.
include_guard(GLOBAL)

find_package(Qt6 REQUIRED COMPONENTS Test)

add_library(dravelin_gui_test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/GuiTestSupport.cpp
            ${CMAKE_CURRENT_LIST_DIR}/DialogAnswers.cpp)
target_link_libraries(dravelin_gui_test_support PUBLIC dravelin_ui Qt6::Test PRIVATE dravelin_warnings)
target_include_directories(dravelin_gui_test_support PUBLIC ${PROJECT_SOURCE_DIR}/tests)

# The fonts the window tests see: the configurations in tests/support/fonts,
# each with the system's font rules from /etc/fonts/conf.d, all but the one
# that reads the user's own font configuration (~/.config/fontconfig), so a
# user's font settings cannot change what a window test measures.
file(GLOB _dravelin_font_rules /etc/fonts/conf.d/*.conf)
list(FILTER _dravelin_font_rules EXCLUDE REGEX "-user\\.conf$")
set(DRAVELIN_SYSTEM_FONT_RULES "")
foreach(_rule IN LISTS _dravelin_font_rules)
  string(APPEND DRAVELIN_SYSTEM_FONT_RULES "  <include ignore_missing=\"yes\">${_rule}</include>\n")
endforeach()
set(DRAVELIN_TEST_FONTS_DIR ${PROJECT_BINARY_DIR}/tests/support/fonts)
foreach(_conf setup dejavu)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/fonts/${_conf}.conf ${DRAVELIN_TEST_FONTS_DIR}/${_conf}.conf @ONLY)
endforeach()

# A QtTest executable of window tests, run offscreen, labelled gui, with the
# fonts that scripts/setup installs (tests/support/TestFonts.cpp) and Qt's
# test folders in place of the user's (tests/support/TestPaths.cpp).
function(dravelin_add_qtest name)
  add_executable(${name} ${ARGN} ${PROJECT_SOURCE_DIR}/tests/support/TestFonts.cpp
                 ${PROJECT_SOURCE_DIR}/tests/support/TestPaths.cpp)
  target_compile_definitions(${name} PRIVATE DRAVELIN_TEST_FONTS_DIR="${DRAVELIN_TEST_FONTS_DIR}")
  target_link_libraries(${name} PRIVATE dravelin_gui_test_support dravelin_warnings)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS gui TIMEOUT 120 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
