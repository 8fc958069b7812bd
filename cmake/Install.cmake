# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# Installing the game like a desktop program, under any prefix and DESTDIR. The Debian package
# (debian/) installs exactly this.
include(GNUInstallDirs)

set(RAADSLOEP_APP_ID nl.raadsloep.Raadsloep)
set(RAADSLOEP_ICON_SIDES 16 32 48 64 128 256)
# The game's own folder: it finds db/ beside the real path of its executable.
set(RAADSLOEP_GAME_DIR ${CMAKE_INSTALL_LIBEXECDIR}/raadsloep)
# Folders the install makes get 0755, not the 0775 a group-writable umask would give.
set(_dir_mode OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${_dir_mode})

# The icon theme wants a PNG at each size; all are drawn from the one SVG at build time.
set(_icon_dir ${CMAKE_BINARY_DIR}/icons)
set(_icon_files "")
foreach(side IN LISTS RAADSLOEP_ICON_SIDES)
    list(APPEND _icon_files ${_icon_dir}/${side}x${side}/apps/${RAADSLOEP_APP_ID}.png)
endforeach()
add_custom_command(
    OUTPUT ${_icon_files}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:raadsloep-icons> ${_icon_dir} ${RAADSLOEP_APP_ID} ${RAADSLOEP_ICON_SIDES}
    DEPENDS raadsloep-icons
    COMMENT "Program icon at every size"
    VERBATIM)

# Debian wants manual pages compressed, and without a time stamp so that builds repeat.
set(_man_pages "")
function(raadsloep_manual_page name section)
    set(_page ${CMAKE_BINARY_DIR}/man/${name}.${section})
    add_custom_command(
        OUTPUT ${_page}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/docs/${name}.${section} ${_page}
        COMMAND gzip -9nf ${_page}
        DEPENDS ${PROJECT_SOURCE_DIR}/docs/${name}.${section}
        COMMENT "Manual page of ${name}"
        VERBATIM)
    install(FILES ${_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
    set(_man_pages ${_man_pages} ${_page}.gz PARENT_SCOPE)
endfunction()
raadsloep_manual_page(raadsloep 6)
raadsloep_manual_page(raadsloep-woorden 1)
raadsloep_manual_page(raadsloep-woordenlijsten 1)
add_custom_target(icons_and_manual ALL DEPENDS ${_icon_files} ${_man_pages})

# The word-list editor lives beside the game, so that it finds the same db/ with the shipped words.
install(TARGETS raadsloep raadsloep-woordenlijsten RUNTIME DESTINATION ${RAADSLOEP_GAME_DIR})
set(_word_files "")
foreach(group RANGE 3 8)
    list(APPEND _word_files ${CMAKE_BINARY_DIR}/db/${group}.kwl)
endforeach()
install(FILES ${_word_files} DESTINATION ${RAADSLOEP_GAME_DIR}/db)
install(TARGETS raadsloep-woorden RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# bin/raadsloep and bin/raadsloep-woordenlijsten: relative links, worked out at install time from
# the prefix then in force, so they hold under any prefix and DESTDIR, and in the package.
set(_link_code [[
    foreach(_program IN ITEMS raadsloep raadsloep-woordenlijsten)
        set(_bindir "@CMAKE_INSTALL_BINDIR@")
        set(_game "@RAADSLOEP_GAME_DIR@/${_program}")
        foreach(_path IN ITEMS _bindir _game)
            if(NOT IS_ABSOLUTE "${${_path}}")
                set(${_path} "${CMAKE_INSTALL_PREFIX}/${${_path}}")
            endif()
        endforeach()
        file(RELATIVE_PATH _target "${_bindir}" "${_game}")
        set(_link "$ENV{DESTDIR}${_bindir}/${_program}")
        message(STATUS "Installing: ${_link} -> ${_target}")
        file(MAKE_DIRECTORY "$ENV{DESTDIR}${_bindir}")
        file(CREATE_LINK "${_target}" "${_link}" SYMBOLIC)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${_link}")
    endforeach()
]])
string(CONFIGURE "${_link_code}" _link_code @ONLY)
install(CODE "${_link_code}")

install(FILES ${PROJECT_SOURCE_DIR}/data/${RAADSLOEP_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/${RAADSLOEP_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(side IN LISTS RAADSLOEP_ICON_SIDES)
    install(FILES ${_icon_dir}/${side}x${side}/apps/${RAADSLOEP_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/data/art/raadsloep.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${RAADSLOEP_APP_ID}.svg)

# The editor's menu entry (Education) and its icon, drawn to any size by the icon theme.
set(RAADSLOEP_EDITOR_ID nl.raadsloep.Woordenlijsten)
install(FILES ${PROJECT_SOURCE_DIR}/data/editor/${RAADSLOEP_EDITOR_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/editor/${RAADSLOEP_EDITOR_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
