# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# One place for the flags every target of ours is built with.
add_library(raadsloep_flags INTERFACE)
target_compile_options(raadsloep_flags INTERFACE -Wall -Wextra -Wpedantic -Werror)
# GCC 12 at -O3 warns of overlapping copies inside std::string assignments that cannot overlap
# (GCC bug 105329); the warning says nothing about our code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(raadsloep_flags INTERFACE -Wno-restrict)
endif()
if(RAADSLOEP_SANITIZE)
    target_compile_options(raadsloep_flags INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    target_link_options(raadsloep_flags INTERFACE -fsanitize=address,undefined)
endif()
