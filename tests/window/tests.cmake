# Window tests that need a display. Each process starts its own Xvfb, initialises the toolkit
# once and builds the one picker window, so these live in an executable of their own, apart
# from the headless window tests.
add_executable(zv_window_display_tests ${CMAKE_CURRENT_LIST_DIR}/display/window_display_test.cpp)
target_include_directories(zv_window_display_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(zv_window_display_tests PRIVATE zv_layers PkgConfig::GTK GTest::gtest)
gtest_discover_tests(zv_window_display_tests DISCOVERY_TIMEOUT 60
  PROPERTIES LABELS unit TIMEOUT 120 ENVIRONMENT "ZV_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
