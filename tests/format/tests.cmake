# The layout of every C and C++ source, by the project's own .clang-format.
add_test(NAME format.clang_format COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-format)
set_tests_properties(format.clang_format PROPERTIES LABELS format)
