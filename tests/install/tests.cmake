# What a packager's install leaves on the machine, the Debian package made from this build,
# and the shell completions. Labelled "install": they need the validators, man, lintian and
# the shells that scripts/setup --tests installs.
find_program(ZV_INSTALL_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT ZV_INSTALL_PYTHON3)
  find_program(ZV_INSTALL_PYTHON3 python3 REQUIRED)
endif()
if(ZV_AUTOSTART)
  set(ZV_AUTOSTART_FILE "${CMAKE_INSTALL_FULL_SYSCONFDIR}/xdg/autostart/zelvorn-picker.desktop")
else()
  set(ZV_AUTOSTART_FILE "")
endif()
set(ZV_INSTALL_TEST_ENV
  "ZV_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
  "ZV_BUILD_DIR=${PROJECT_BINARY_DIR}"
  "ZV_BINARY=$<TARGET_FILE:zelvorn-picker>"
  "ZV_AUTOSTART_FILE=${ZV_AUTOSTART_FILE}")
foreach(name install package completion readme)
  add_test(NAME install.${name}
           COMMAND ${ZV_INSTALL_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/${name}_test.py)
  set_tests_properties(install.${name} PROPERTIES
    LABELS install TIMEOUT 600 ENVIRONMENT "${ZV_INSTALL_TEST_ENV}")
endforeach()
# Both install this build's files into their own temporary roots; cpack also writes into
# the build tree's install manifest.
set_tests_properties(install.install install.package PROPERTIES RESOURCE_LOCK zv_install_tree)

# The application icon must be what tools/icon draws from the heart.
add_test(NAME icon_drawn
         COMMAND ${ZV_INSTALL_PYTHON3} ${PROJECT_SOURCE_DIR}/tools/icon/draw_icon.py
                 --check ${PROJECT_SOURCE_DIR}/data/icons)
set_tests_properties(icon_drawn PROPERTIES LABELS install TIMEOUT 120)
