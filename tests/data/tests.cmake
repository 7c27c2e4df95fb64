# The built-in catalogue: the committed JSON must be what tools/catalogue/generate.py
# writes, with the shape, composition and search coverage the picker relies on.
# Standard-library Python only, so any python3 serves.
find_program(ZV_CATALOGUE_PYTHON3 python3 REQUIRED)
add_test(NAME catalogue_composition
         COMMAND ${ZV_CATALOGUE_PYTHON3} ${PROJECT_SOURCE_DIR}/tools/catalogue/test_catalogue.py)
set_tests_properties(catalogue_composition PROPERTIES LABELS unit TIMEOUT 300)

# The catalogue's acceptance list and the committed catalogue, read from the source tree by
# the query test (catalogue_queries_test.cpp) so that it judges the files as committed.
if(TARGET zv_core_tests)
  target_compile_definitions(zv_core_tests PRIVATE
    ZV_CATALOGUE_QUERIES="${PROJECT_SOURCE_DIR}/tools/catalogue/queries.txt"
    ZV_CATALOGUE_JSON="${PROJECT_SOURCE_DIR}/resources/zelvorn.json")
endif()
