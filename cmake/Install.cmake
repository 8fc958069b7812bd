# Installing the game like a desktop program, under any prefix and DESTDIR, and packaging that
# install as a .deb with CPack.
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
foreach(program IN ITEMS raadsloep-woorden raadsloep-woordenlijsten)
    set(_man_page ${CMAKE_BINARY_DIR}/man/${program}.1)
    add_custom_command(
        OUTPUT ${_man_page}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/docs/${program}.1 ${_man_page}
        COMMAND gzip -9nf ${_man_page}
        DEPENDS ${PROJECT_SOURCE_DIR}/docs/${program}.1
        COMMENT "Manual page of ${program}"
        VERBATIM)
    list(APPEND _man_pages ${_man_page}.gz)
endforeach()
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
install(FILES ${_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The editor's menu entry (Education) and its icon, drawn to any size by the icon theme.
set(RAADSLOEP_EDITOR_ID nl.raadsloep.Woordenlijsten)
install(FILES ${PROJECT_SOURCE_DIR}/data/editor/${RAADSLOEP_EDITOR_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/editor/${RAADSLOEP_EDITOR_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The .deb: `cpack -G DEB` in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME raadsloep)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Raadsloep-ontwikkelaars")
set(CPACK_PACKAGE_CONTACT "Raadsloep-ontwikkelaars <ontwikkelaars@raadsloep.nl>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://raadsloep.nl/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window asks for DejaVu Sans and Liberation Sans; without them the game still runs, in
# another font. The editor gives spelling advice from hunspell-nl; without it, it only checks the
# rules.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-dejavu-core, fonts-liberation2, qt6-translations-l10n, hunspell-nl")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "hangman-style word game for Dutch primary schools
Raadsloep is a word-guessing game for pupils of Dutch primary schools,
groups 3 to 8, each at five levels. The pupil picks letters or types the
whole word; every wrong guess draws another part of the gallows.
Everything the pupil sees is in Dutch.

The package also holds Raadsloep woordenlijsten, with which teachers make
the class's own words for each group and level in a window, and
raadsloep-woorden, which turns plain word lists into word files for the
game.")

# What Debian asks of the package beyond the install, added to CPack's staging folder: the game
# in /usr/games (the link only; the game's folder stays as it is), and the copyright and
# changelog files. Folders made here get the mode the install gives its own.
set(RAADSLOEP_RELEASE_DATE "Tue, 22 Dec 2026 12:00:00 +0000")
set(_debian_files_code [[
    set(_usr "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
    set(_doc "${_usr}/share/doc/raadsloep")
    file(MAKE_DIRECTORY "${_usr}/games" "${_doc}")
    file(CHMOD "${_usr}/games" "${_usr}/share/doc" "${_doc}" PERMISSIONS @_dir_mode@)

    file(REMOVE "${_usr}/@CMAKE_INSTALL_BINDIR@/raadsloep")
    file(RELATIVE_PATH _target "${_usr}/games" "${_usr}/@RAADSLOEP_GAME_DIR@/raadsloep")
    file(CREATE_LINK "${_target}" "${_usr}/games/raadsloep" SYMBOLIC)

    file(WRITE "${_doc}/copyright" [=[
Raadsloep, a hangman-style word game for Dutch primary schools

Upstream: Raadsloep-ontwikkelaars <ontwikkelaars@raadsloep.nl>
Homepage: https://raadsloep.nl/

Copyright 2026 Raadsloep-ontwikkelaars

All rights reserved. No licence to copy, change or pass on Raadsloep has been
granted yet.
]=])
    file(WRITE "${_doc}/changelog" [=[
raadsloep (@PROJECT_VERSION@) unstable; urgency=medium

  * Raadsloep @PROJECT_VERSION@.

 -- @CPACK_PACKAGE_CONTACT@  @RAADSLOEP_RELEASE_DATE@
]=])
    execute_process(COMMAND gzip -9nf "${_doc}/changelog" COMMAND_ERROR_IS_FATAL ANY)
    file(CHMOD "${_doc}/copyright" "${_doc}/changelog.gz"
         PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
]])
string(REPLACE ";" " " _dir_mode "${_dir_mode}")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/cpack/debian_files.cmake
     CONTENT "${_debian_files_code}" @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_BINARY_DIR}/cpack/debian_files.cmake)
include(CPack)
