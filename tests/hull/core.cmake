# Tests of the hull calculation.
dravelin_add_gtest(hull_tests LABEL core SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DesignVariantTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoadSequenceTest.cpp
)
