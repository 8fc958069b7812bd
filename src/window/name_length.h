// How long a pupil's name is as a person counts it: one for every character seen on the
// screen, however many bytes and code points make it up.
#pragma once

#include <cstddef>
#include <string_view>

namespace raadsloep::window {

inline constexpr std::size_t kMaxNameLength = 12;

// The number of user-perceived characters in UTF-8 text: a code point together with the
// combining marks, variation selectors and emoji modifiers after it is one; a zero-width joiner
// ties the next code point to it; two regional indicators make one flag. A byte that does not
// belong to well-formed UTF-8 counts as one character of its own.
std::size_t NameLength(std::string_view utf8);

}  // namespace raadsloep::window
