# End-to-end tests: the real program under Xvfb, openbox and a private session bus.
# Each *_test.py file is one CTest test; ZV_E2E_PROGRAM, when set in the environment,
# names the build of the program to drive instead of this tree's (scripts/test points it
# at the sanitizer build).
find_program(ZV_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT ZV_PYTHON3)
  find_program(ZV_PYTHON3 python3 REQUIRED)
endif()

set(ZV_E2E_TESTS instance toggle race picking paste window tray hostile failures without_tray keyboard a11y
  desktop_prefs launcher nothing_found recent languages)
# Tests that wait for parts of the program still being written.
set(ZV_E2E_PENDING)
foreach(name ${ZV_E2E_TESTS})
  add_test(NAME e2e.${name}
           COMMAND ${ZV_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/${name}_test.py)
  set_tests_properties(e2e.${name} PROPERTIES
    LABELS e2e
    TIMEOUT 300
    ENVIRONMENT "ZV_SOURCE_DIR=${PROJECT_SOURCE_DIR};ZV_BINARY=$<TARGET_FILE:zelvorn-picker>")
  # Fifty rounds of racing starts, each a start of the toolkit and an exit.
  if(name STREQUAL "race")
    set_tests_properties(e2e.${name} PROPERTIES TIMEOUT 900)
  endif()
  if(name IN_LIST ZV_E2E_PENDING)
    set_tests_properties(e2e.${name} PROPERTIES DISABLED TRUE)
  endif()
endforeach()

# Tests under Wayland compositors keep their registrations in wayland_*.cmake beside this file.
file(GLOB ZV_E2E_WAYLAND_FRAGMENTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/wayland_*.cmake)
foreach(fragment ${ZV_E2E_WAYLAND_FRAGMENTS})
  include(${fragment})
endforeach()
