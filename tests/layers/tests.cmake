# The two layers as the build keeps them. The toolkit's own include paths are those its packages
# bring beyond the GLib, GIO and gdk-pixbuf ones the core may use.
set(_zv_toolkit_only ${GTK_INCLUDE_DIRS})
list(REMOVE_ITEM _zv_toolkit_only ${GIO_INCLUDE_DIRS})
string(REPLACE ";" "|" _zv_toolkit_only "${_zv_toolkit_only}")
add_test(NAME layers.core_compiles_without_toolkit
  COMMAND ${CMAKE_COMMAND} -DCOMPILE_COMMANDS=${PROJECT_BINARY_DIR}/compile_commands.json
          -DSOURCE_DIR=${PROJECT_SOURCE_DIR} "-DTOOLKIT_DIRS=${_zv_toolkit_only}"
          -P ${CMAKE_CURRENT_LIST_DIR}/check_layers.cmake)
set_tests_properties(layers.core_compiles_without_toolkit PROPERTIES LABELS unit)
