# What `ninja install` (and the Debian package) puts on the machine. Every destination is
# relative to the prefix except the system autostart folder, which belongs under /etc.

include(GNUInstallDirs) # also included before, to place the engine relative to the program

# Directories the install creates are 0755 whatever the umask of the build.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

option(ZV_AUTOSTART "Install an entry that starts the picker at every user's login" OFF)
set(ZV_INSTALL_ZSH_COMPLETIONDIR "${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions" CACHE STRING
    "Directory, under the prefix, of zsh completion functions")
set(ZV_PACKAGE_MAINTAINER "The Zelvorn Picker authors <zelvorn-picker@example.org>" CACHE STRING
    "Name and address of whoever answers for the package")

find_program(ZV_GZIP gzip REQUIRED)

# The man page, the AppStream release and the Debian changelog carry the version and the
# release date of project(); manual pages and changelogs go compressed, without a
# timestamp, so two builds of one release give the same bytes.
set(ZV_GENERATED ${CMAKE_CURRENT_BINARY_DIR}/data)
configure_file(data/zelvorn-picker.1.in ${ZV_GENERATED}/zelvorn-picker.1 @ONLY)
configure_file(data/io.github.zelvorn.Picker.metainfo.xml.in
               ${ZV_GENERATED}/english/io.github.zelvorn.Picker.metainfo.xml @ONLY)
include(cmake/ZvLocale.cmake) # the two merged with their translations

# Debian's changelog wants an RFC 2822 date, weekday included (Zeller's congruence).
string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" _ "${ZV_RELEASE_DATE}")
if(NOT CMAKE_MATCH_3)
  message(FATAL_ERROR "ZV_RELEASE_DATE must be YYYY-MM-DD, not '${ZV_RELEASE_DATE}'")
endif()
math(EXPR _year "${CMAKE_MATCH_1}")
math(EXPR _month "${CMAKE_MATCH_2}")
math(EXPR _day "${CMAKE_MATCH_3}")
set(_y ${_year})
set(_m ${_month})
if(_m LESS 3)
  math(EXPR _m "${_m} + 12")
  math(EXPR _y "${_y} - 1")
endif()
math(EXPR _weekday "(${_day} + (13 * (${_m} + 1)) / 5 + ${_y} + ${_y} / 4 - ${_y} / 100 + ${_y} / 400) % 7")
set(_daynames Sat Sun Mon Tue Wed Thu Fri)
list(GET _daynames ${_weekday} _dayname)
math(EXPR _monthindex "${_month} - 1")
set(_monthnames Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET _monthnames ${_monthindex} _monthname)
set(ZV_RELEASE_DATE_RFC2822 "${_dayname}, ${_day} ${_monthname} ${_year} 00:00:00 +0000")
configure_file(data/debian/changelog.in ${ZV_GENERATED}/changelog @ONLY)

# The copyright file in Debian's format repeats LICENSE, so that the two cannot drift.
file(READ LICENSE _license)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" _ "${_license}")
set(ZV_COPYRIGHT "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^.*\n(Permission is hereby granted)" "\\1" _body "${_license}")
string(STRIP "${_body}" _body)
string(REPLACE "\n\n" "\n.\n" _body "${_body}")
string(REPLACE "\n" "\n " ZV_LICENSE_BODY " ${_body}")
configure_file(data/debian/copyright.in ${ZV_GENERATED}/copyright @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)

foreach(_page zelvorn-picker.1 changelog)
  execute_process(COMMAND ${ZV_GZIP} -9 -n -c INPUT_FILE ${ZV_GENERATED}/${_page}
                  OUTPUT_FILE ${ZV_GENERATED}/${_page}.gz COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# The program and the engine it loads, found relative to the program (ZV_ENGINE_DIR). A
# module is data to the system, not a program of its own: no execute bit.
install(TARGETS zelvorn-picker RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(TARGETS zelvorn-picker-engine LIBRARY DESTINATION ${ZV_INSTALL_MODULEDIR} COMPONENT program
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# Everything else is data: it needs no compiled target, so it can be installed (and checked)
# right after configuring.
install(FILES ${ZV_GENERATED}/zelvorn-picker.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT data)
install(FILES ${ZV_GENERATED}/io.github.zelvorn.Picker.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT data)
install(DIRECTORY data/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT data)
install(FILES ${ZV_GENERATED}/zelvorn-picker.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT data)
install(FILES data/completions/zelvorn-picker.bash RENAME zelvorn-picker
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions COMPONENT data)
install(FILES data/completions/_zelvorn-picker
        DESTINATION ${ZV_INSTALL_ZSH_COMPLETIONDIR} COMPONENT data)
install(FILES data/completions/zelvorn-picker.fish
        DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d COMPONENT data)
install(FILES ${ZV_GENERATED}/copyright ${ZV_GENERATED}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT data)
# The login entry is always there for a user to copy into ~/.config/autostart; the system
# autostart folder gets it only when asked for, as it would start the picker for everyone.
install(FILES data/autostart/zelvorn-picker.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zelvorn-picker/autostart COMPONENT data)
if(ZV_AUTOSTART)
  install(FILES data/autostart/zelvorn-picker.desktop
          DESTINATION ${CMAKE_INSTALL_FULL_SYSCONFDIR}/xdg/autostart COMPONENT data)
endif()
