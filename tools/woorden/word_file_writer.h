// Writing a word file: the scrambled lines, and a write that never leaves half a file.
#pragma once

#include <string>
#include <string_view>

#include "woorden/word_list.h"

namespace raadsloep::woorden {

// The bytes of a word file: CR LF lines, each a scrambled text in double quotes; line 1 the
// total word count, then the five levels in order.
std::string EncodeWordFile(const Levels& levels, std::string_view key);

// Writes into a temporary file beside the target and renames it over the target, so an
// existing file is either kept whole or replaced whole. Returns an error text, or empty.
std::string WriteFileReplacing(const std::string& target, std::string_view bytes);

}  // namespace raadsloep::woorden
