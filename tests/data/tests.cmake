# The built-in catalogue: the committed JSON must be what tools/catalogue/generate.py
# writes, with the shape, composition and search coverage the picker relies on.
# Standard-library Python only, so any python3 serves; the generator reads Unicode's emoji list
# and CLDR's names (unicode-data, unicode-cldr-core).
find_program(ZV_CATALOGUE_PYTHON3 python3 REQUIRED)
add_test(NAME catalogue_composition
         COMMAND ${ZV_CATALOGUE_PYTHON3} ${PROJECT_SOURCE_DIR}/tools/catalogue/test_catalogue.py)
# Its search checks run the picker's own search through zv_search_batch.
set_tests_properties(catalogue_composition PROPERTIES LABELS unit TIMEOUT 300
                     ENVIRONMENT "ZV_SEARCH_BATCH=$<TARGET_FILE:zv_search_batch>")

# The catalogue's acceptance list and the committed catalogue, read from the source tree by
# the query test (catalogue_queries_test.cpp) so that it judges the files as committed.
if(TARGET zv_core_tests)
  target_compile_definitions(zv_core_tests PRIVATE
    ZV_CATALOGUE_QUERIES="${PROJECT_SOURCE_DIR}/tools/catalogue/queries.txt"
    ZV_CATALOGUE_JSON="${PROJECT_SOURCE_DIR}/resources/zelvorn.json")
endif()
