# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# The key that scrambles the word files. The game and the word-file tool read it from one
# generated header, so a file written by the tool is always readable by the game built beside it.
set(RAADSLOEP_WORD_FILE_KEY "schatkist" CACHE STRING
    "Key of the word files: exactly 9 lowercase letters a to z")

set(_letter "[a-z]")
string(REPEAT "${_letter}" 9 _nine_letters)
if(NOT RAADSLOEP_WORD_FILE_KEY MATCHES "^${_nine_letters}$")
    message(FATAL_ERROR
        "RAADSLOEP_WORD_FILE_KEY must be exactly 9 lowercase letters a to z "
        "(it is \"${RAADSLOEP_WORD_FILE_KEY}\"). Set it with -DRAADSLOEP_WORD_FILE_KEY=...")
endif()

set(RAADSLOEP_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/word_file_key.h.in
               ${RAADSLOEP_GENERATED_DIR}/raadsloep/word_file_key.h @ONLY)
