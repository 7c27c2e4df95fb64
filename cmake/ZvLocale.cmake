# The program's words in other languages (gettext): po/<lang>.po compiled by msgfmt into
# share/locale/<lang>/LC_MESSAGES/zelvorn-picker.mo, in the build tree beside bin/ (where the
# program looks, as installed) and under the prefix; the desktop entry and the metainfo
# merged with the same translations. `ninja zv_pot` makes po/zelvorn-picker.pot again from
# the sources that po/POTFILES lists; the test i18n.pot_is_current fails when it is stale.

find_program(ZV_MSGFMT msgfmt REQUIRED)
find_program(ZV_XGETTEXT xgettext REQUIRED)
set(ZV_PO_DIR ${CMAKE_CURRENT_SOURCE_DIR}/po)
file(STRINGS ${ZV_PO_DIR}/LINGUAS ZV_LINGUAS REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZV_PO_DIR}/LINGUAS)

# Compiled at configure time (a .po's change configures again), so that the translations
# install with the other data, without a build, as the desktop entry does.
foreach(_lang ${ZV_LINGUAS})
  set(_mo ${ZV_BUILD_LOCALEDIR}/${_lang}/LC_MESSAGES/zelvorn-picker.mo)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZV_PO_DIR}/${_lang}.po)
  file(MAKE_DIRECTORY ${ZV_BUILD_LOCALEDIR}/${_lang}/LC_MESSAGES)
  execute_process(COMMAND ${ZV_MSGFMT} --check -o ${_mo} ${ZV_PO_DIR}/${_lang}.po COMMAND_ERROR_IS_FATAL ANY)
  install(FILES ${_mo} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${_lang}/LC_MESSAGES COMPONENT data)
endforeach()

# The .pot: the keywords are base/i18n.h's tr, trn and N_; the desktop entry and the
# metainfo add their own texts.
file(STRINGS ${ZV_PO_DIR}/POTFILES _zv_potfiles REGEX "^[^#]")
set(ZV_POT_COMMAND ${ZV_XGETTEXT} --from-code=UTF-8 --add-comments=TRANSLATORS: --keyword=tr --keyword=trn:1,2
    --keyword=N_ --package-name=zelvorn-picker --package-version=${PROJECT_VERSION} --sort-by-file
    --msgid-bugs-address=zelvorn-picker@example.org --directory=${CMAKE_CURRENT_SOURCE_DIR})
add_custom_target(zv_pot
  COMMAND ${ZV_POT_COMMAND} --output=${ZV_PO_DIR}/zelvorn-picker.pot ${_zv_potfiles}
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} VERBATIM)

# The desktop entry and the metainfo with every language's Name, Comment, Keywords and
# summary, merged at configure time so that the data installs without a build, as before.
execute_process(
  COMMAND ${ZV_MSGFMT} --desktop --template=${CMAKE_CURRENT_SOURCE_DIR}/data/zelvorn-picker.desktop
          -d ${ZV_PO_DIR} -o ${ZV_GENERATED}/zelvorn-picker.desktop
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(
  COMMAND ${ZV_MSGFMT} --xml --template=${ZV_GENERATED}/english/io.github.zelvorn.Picker.metainfo.xml
          -d ${ZV_PO_DIR} -o ${ZV_GENERATED}/io.github.zelvorn.Picker.metainfo.xml
  COMMAND_ERROR_IS_FATAL ANY)
