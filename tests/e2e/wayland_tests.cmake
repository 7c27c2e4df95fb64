# End-to-end tests under real Wayland compositors: headless sway (layer-shell, virtual keyboard
# and pointer, Xwayland) and weston (no layer-shell). Included by tests.cmake beside this file.
# Each test skips (status 77) when a compositor or tool it needs is not installed.
pkg_check_modules(ZV_WAYLAND_CLIENT IMPORTED_TARGET wayland-client)
if(NOT ZV_WAYLAND_CLIENT_FOUND)
  message(STATUS "wayland-client not found: the Wayland end-to-end tests are not built")
  return()
endif()

# A virtual pointer: headless sway has no pointer device of its own.
add_executable(zv_wl_pointer ${CMAKE_CURRENT_LIST_DIR}/lib/wayland_pointer.c)
target_link_libraries(zv_wl_pointer PRIVATE PkgConfig::ZV_WAYLAND_CLIENT)

if(NOT ZV_PYTHON3)
  find_program(ZV_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
endif()

# name and time limit in seconds
set(ZV_WAYLAND_TESTS
  diag 60
  diag_panel 60
  layer 90
  keyboard 90
  paste 90
  tools 90
  weston 90
)
# Tests that wait for parts of the program still being written.
set(ZV_WAYLAND_PENDING)

list(LENGTH ZV_WAYLAND_TESTS zv_wl_n)
math(EXPR zv_wl_last "${zv_wl_n} - 1")
foreach(i RANGE 0 ${zv_wl_last} 2)
  math(EXPR j "${i} + 1")
  list(GET ZV_WAYLAND_TESTS ${i} name)
  list(GET ZV_WAYLAND_TESTS ${j} limit)
  if(name STREQUAL "diag")
    set(zv_wl_command wayland_diag_test.py DisplayReport.test_layer_shell_is_reported)
  elseif(name STREQUAL "diag_panel")
    set(zv_wl_command wayland_diag_test.py DisplayReport.test_panel_is_centred_on_the_output)
  else()
    set(zv_wl_command wayland_${name}_test.py)
  endif()
  list(TRANSFORM zv_wl_command PREPEND ${CMAKE_CURRENT_LIST_DIR}/ AT 0)
  add_test(NAME e2e.wayland_${name} COMMAND ${ZV_PYTHON3} ${zv_wl_command})
  set_tests_properties(e2e.wayland_${name} PROPERTIES
    LABELS e2e
    TIMEOUT ${limit}
    SKIP_RETURN_CODE 77
    ENVIRONMENT "ZV_BINARY=$<TARGET_FILE:zelvorn-picker>;ZV_WL_POINTER=$<TARGET_FILE:zv_wl_pointer>")
  if(name IN_LIST ZV_WAYLAND_PENDING)
    set_tests_properties(e2e.wayland_${name} PROPERTIES DISABLED TRUE)
  endif()
endforeach()

# GNOME and KDE Plasma without a screen: headless mutter and headless kwin_wayland, each on a
# private session bus with its portal. KWin is typed into through its fake-input protocol.
add_executable(zv_kwin_keys ${CMAKE_CURRENT_LIST_DIR}/lib/kwin_keys.c)
target_link_libraries(zv_kwin_keys PRIVATE PkgConfig::ZV_WAYLAND_CLIENT)
foreach(desktop gnome kde chord_matrix)
  add_test(NAME e2e.wayland_${desktop} COMMAND ${ZV_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/${desktop}_test.py)
  set_tests_properties(e2e.wayland_${desktop} PROPERTIES
    LABELS "e2e;desktops"
    TIMEOUT 150
    SKIP_RETURN_CODE 77
    ENVIRONMENT "ZV_BINARY=$<TARGET_FILE:zelvorn-picker>;ZV_KWIN_KEYS=$<TARGET_FILE:zv_kwin_keys>")
endforeach()
