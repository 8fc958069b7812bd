# One place for the flags every target of ours is built with.
add_library(raadsloep_flags INTERFACE)
target_compile_options(raadsloep_flags INTERFACE -Wall -Wextra -Wpedantic -Werror)
if(RAADSLOEP_SANITIZE)
    target_compile_options(raadsloep_flags INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    target_link_options(raadsloep_flags INTERFACE -fsanitize=address,undefined)
endif()
