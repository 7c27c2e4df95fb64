# Fails when the launcher carries what only the engine may: the socket server (it never
# listens) or the window layer (the hotkey path must never load the toolkit).
# - a symbol defined in the launcher whose debug information places it in src/window/ or in
#   src/instance/server.cpp, or whose name is one of the server's or the bridge's;
# - a function the launcher imports from the toolkit or GLib, or that only a server calls;
# - a launcher source that includes, directly or through another header, a window header.
# It also fails when it could not have seen a fault: main not placed in src/main.cpp (no
# debug information to read), or no launcher source among the compile commands.
#
#   cmake -DLAUNCHER=build/bin/zelvorn-picker -DCOMPILE_COMMANDS=build/compile_commands.json
#         -DSOURCE_DIR=. -P tests/launcher/check_launcher.cmake
cmake_minimum_required(VERSION 3.25)

foreach(_var LAUNCHER COMPILE_COMMANDS SOURCE_DIR)
  if(NOT ${_var})
    message(FATAL_ERROR "check_launcher: ${_var} is not set")
  endif()
endforeach()
find_program(_nm nm REQUIRED)
set(_faults "")

# Every defined symbol with the source line its debug information gives.
execute_process(COMMAND ${_nm} --demangle --line-numbers --defined-only ${LAUNCHER}
                OUTPUT_VARIABLE _defined RESULT_VARIABLE _rc ERROR_QUIET)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "check_launcher: nm could not read ${LAUNCHER}")
endif()
string(REPLACE "\n" ";" _defined "${_defined}")
set(_main_placed OFF)
foreach(_line IN LISTS _defined)
  if(_line MATCHES " T main\t.*/src/main\\.cpp:")
    set(_main_placed ON)
  endif()
  if(_line MATCHES "\t(.*/src/window/.*|.*/src/instance/server\\.cpp:.*)$")
    list(APPEND _faults "defined from ${CMAKE_MATCH_1}: ${_line}")
  elseif(_line MATCHES " instance::(listen|serve|Listener|commandCode|checkBindable|keepActivationToken)\\b"
         OR _line MATCHES " [TtDdBb] (zv_[a-z_]+|go[A-Z][A-Za-z]*)(\\(|\t|$)")
    list(APPEND _faults "defined: ${_line}")
  endif()
endforeach()
if(NOT _main_placed)
  list(APPEND _faults "main is not placed in src/main.cpp: without debug information the symbols' files went unchecked")
endif()

# What it imports: nothing of the toolkit or GLib, and none of a server's calls.
execute_process(COMMAND ${_nm} --dynamic --undefined-only ${LAUNCHER} OUTPUT_VARIABLE _imported ERROR_QUIET)
string(REPLACE "\n" ";" _imported "${_imported}")
foreach(_line IN LISTS _imported)
  if(_line MATCHES " U ((gtk|gdk|g|cairo|pango|atk|wl)_[A-Za-z0-9_]+|epoll_[a-z_0-9]+|listen|bind|accept4?)(@|$)")
    list(APPEND _faults "imports ${CMAKE_MATCH_1}")
  endif()
endforeach()

# The headers each launcher source reaches, as the compiler finds them (-M).
file(READ "${COMPILE_COMMANDS}" _json)
string(JSON _count LENGTH "${_json}")
math(EXPR _last "${_count} - 1")
set(_checked 0)
foreach(_i RANGE ${_last})
  string(JSON _entry GET "${_json}" ${_i})
  string(JSON _command GET "${_entry}" command)
  # The launcher's own objects and those of the library it links (zv_client), by their -o.
  if(NOT _command MATCHES " -o [^ ]*CMakeFiles/(zelvorn-picker|zv_client)\\.dir/")
    continue()
  endif()
  string(JSON _file GET "${_entry}" file)
  string(JSON _dir GET "${_entry}" directory)
  separate_arguments(_args UNIX_COMMAND "${_command}")
  # The compile itself becomes a listing of its headers: no object, no ccache in front.
  set(_deps_args "")
  set(_skip OFF)
  foreach(_a IN LISTS _args)
    if(_skip)
      set(_skip OFF)
    elseif(_a STREQUAL "-o" OR _a STREQUAL "-MF" OR _a STREQUAL "-MT" OR _a STREQUAL "-MQ")
      set(_skip ON)
    elseif(NOT _a MATCHES "^(-c|-MD|-MMD|.*ccache)$")
      list(APPEND _deps_args "${_a}")
    endif()
  endforeach()
  execute_process(COMMAND ${_deps_args} -M WORKING_DIRECTORY "${_dir}"
                  OUTPUT_VARIABLE _deps RESULT_VARIABLE _rc ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 0)
    list(APPEND _faults "${_file}: its headers could not be listed: ${_err}")
    continue()
  endif()
  math(EXPR _checked "${_checked} + 1")
  string(REGEX MATCHALL "[^ \t\n\\\\]*/src/window/[^ \t\n\\\\]*" _window "${_deps}")
  if(_window)
    list(REMOVE_DUPLICATES _window)
    list(JOIN _window " " _window)
    list(APPEND _faults "${_file} includes window headers: ${_window}")
  endif()
endforeach()
if(_checked EQUAL 0)
  list(APPEND _faults "no launcher source among the compile commands: the includes went unchecked")
endif()

if(_faults)
  list(JOIN _faults "\n  " _text)
  message(FATAL_ERROR "the launcher carries the server's or the window's code:\n  ${_text}")
endif()
message(STATUS "${_checked} launcher sources reach no window header; no server or window symbol in ${LAUNCHER}")
