// How long a pupil's name is as a person counts it.
#include "window/name_length.h"

namespace raadsloep::window {
namespace {

constexpr char32_t kZeroWidthJoiner = 0x200D;

struct CodePoint {
    char32_t value = 0;
    std::size_t bytes = 1;
    bool valid = false;
};

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The code point at the front of the text. Anything but a well-formed shortest sequence of a
// scalar value gives one invalid byte, so that broken text is counted byte by byte and the
// reader never runs past the end.
CodePoint DecodeFront(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    std::size_t bytes = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        bytes = 2;
        value = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        bytes = 3;
        value = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        bytes = 4;
        value = lead & 0x07;
        smallest = 0x10000;
    } else {
        return {};
    }
    if (text.size() < bytes) {
        return {};
    }
    for (std::size_t i = 1; i < bytes; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!IsContinuation(byte)) {
            return {};
        }
        value = (value << 6) | (byte & 0x3F);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (value < smallest || value > 0x10FFFF || surrogate) {
        return {};
    }
    return {value, bytes, true};
}

bool InRange(char32_t value, char32_t first, char32_t last) {
    return value >= first && value <= last;
}

// Code points that never stand alone: they change the look of the character before them.
bool ExtendsPrevious(char32_t value) {
    return InRange(value, 0x0300, 0x036F) ||    // combining diacritical marks
           InRange(value, 0x1AB0, 0x1AFF) ||    // their extension
           InRange(value, 0x1DC0, 0x1DFF) ||    // their supplement
           InRange(value, 0x20D0, 0x20FF) ||    // combining marks for symbols
           InRange(value, 0xFE20, 0xFE2F) ||    // combining half marks
           InRange(value, 0xFE00, 0xFE0F) ||    // variation selectors
           InRange(value, 0x1F3FB, 0x1F3FF) ||  // skin-tone modifiers
           value == kZeroWidthJoiner;
}

bool IsRegionalIndicator(char32_t value) {
    return InRange(value, 0x1F1E6, 0x1F1FF);
}

}  // namespace

std::size_t NameLength(std::string_view utf8) {
    std::size_t characters = 0;
    bool joinerBefore = false;   // the last code point was a zero-width joiner
    bool loneIndicator = false;  // the current character is one regional indicator so far
    while (!utf8.empty()) {
        const CodePoint point = DecodeFront(utf8);
        utf8.remove_prefix(point.bytes);
        const bool pairsFlag = loneIndicator && IsRegionalIndicator(point.value);
        const bool attaches = point.valid && characters > 0 &&
                              (joinerBefore || ExtendsPrevious(point.value) || pairsFlag);
        if (!attaches) {
            ++characters;
            loneIndicator = point.valid && IsRegionalIndicator(point.value);
        } else if (!ExtendsPrevious(point.value)) {
            loneIndicator = false;  // a flag is complete, or a joined code point ended it
        }
        joinerBefore = point.valid && point.value == kZeroWidthJoiner;
    }
    return characters;
}

}  // namespace raadsloep::window
