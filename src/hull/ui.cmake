# Results windows: target_sources(dravelin_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/...)
