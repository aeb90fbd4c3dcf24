# While engine/prefs has only its header (its implementation is built elsewhere), the libraries
# that store preferences link this stand-in so that they and their tests can run. It turns itself
# off as soon as engine_prefs has sources.
get_target_property(kg_prefs_type engine_prefs TYPE)
if(kg_prefs_type STREQUAL "INTERFACE_LIBRARY" AND NOT TARGET kg_preferences_stand_in)
  add_library(kg_preferences_stand_in STATIC
    ${PROJECT_SOURCE_DIR}/tests/support/preferences_stand_in.cpp)
  target_link_libraries(kg_preferences_stand_in PUBLIC kg_options engine_core
    nlohmann_json::nlohmann_json)
endif()
