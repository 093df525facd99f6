# Core sources of the hull: the design variants, the load sequence and the
# hull formulas.
target_sources(dravelin_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DesignVariant.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeaveNaturalPeriod.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoadSequence.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LongitudinalStrength.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrincipalDimensions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResultCaptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SteelWeight.cpp
)
