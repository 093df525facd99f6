# Core sources of the hull: target_sources(dravelin_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/...)
