# The built-in catalogue: the committed JSON must be what tools/catalogue/generate.py
# writes, with the shape, composition and search coverage the picker relies on.
# Standard-library Python only, so any python3 serves.
find_program(ZV_CATALOGUE_PYTHON3 python3 REQUIRED)
add_test(NAME catalogue_composition
         COMMAND ${ZV_CATALOGUE_PYTHON3} ${PROJECT_SOURCE_DIR}/tools/catalogue/test_catalogue.py)
set_tests_properties(catalogue_composition PROPERTIES LABELS unit TIMEOUT 300)
