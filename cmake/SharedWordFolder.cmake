# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# The folder where a computer's teachers save words for every pupil: read by the game after the
# pupil's own words and before the school's. The Debian package makes it (root:raadsloep, 2775);
# the programs read the name from one generated header, the tests pass folders of their own.
include(GNUInstallDirs)
set(RAADSLOEP_SHARED_WORD_FOLDER "${CMAKE_INSTALL_FULL_LOCALSTATEDIR}/lib/raadsloep/db" CACHE PATH
    "Folder of the words for every pupil of the computer (an absolute path)")
if(NOT IS_ABSOLUTE "${RAADSLOEP_SHARED_WORD_FOLDER}")
    message(FATAL_ERROR "RAADSLOEP_SHARED_WORD_FOLDER must be an absolute path "
                        "(it is \"${RAADSLOEP_SHARED_WORD_FOLDER}\")")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/shared_word_folder.h.in
               ${RAADSLOEP_GENERATED_DIR}/raadsloep/shared_word_folder.h @ONLY)
