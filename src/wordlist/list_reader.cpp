// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a teacher's list from a stream a line at a time, as UTF-8 whatever it was saved as.
#include "wordlist/list_reader.h"

#include <algorithm>

namespace raadsloep::wordlist {
namespace {

// Turns a byte stream into lines of UTF-8. ReadLine takes bytes from text_ and calls Fill when
// they run out; Fill reads a chunk into raw_, has Recognise settle the encoding on the first one,
// then hands UTF-8 over unchanged or has DecodeUtf16 convert it. Half-read pairs, a pending line
// feed and the read position are kept in members, so a character or a line may span two chunks.
// Once notText_ is set, Fill reads no more. Invalid UTF-8 bytes pass through; IsUtf8 and
// LooksLikeWindows1252 let a caller judge them.
constexpr std::size_t kChunk = 64 * 1024;

// Bytes from 0x80 up do not count, so accented letters in an 8-bit encoding are not taken for
// control characters.
bool IsControl(unsigned char code) {
    return (code < 0x20 && code != '\t' && code != '\n' && code != '\r' && code != '\f' &&
            code != '\v') ||
           code == 0x7F;
}

// Drops a character the cut at kLongestKeptLine split, so the kept part stays UTF-8.
void DropSplitCharacter(std::string& line) {
    // A split character leaves at most three of its four bytes, so looking further back is
    // pointless. For a line ending in E2 82 (from E2 82 AC), 82 is passed over as a continuation
    // byte, E2 proves incomplete, and both go.
    const std::size_t from = line.size() > 3 ? line.size() - 3 : 0;
    for (std::size_t at = line.size(); at-- > from;) {
        const auto code = static_cast<unsigned char>(line[at]);
        if ((code & 0xC0) != 0x80) {
            if (code >= 0xC0 && Utf8CharacterLength(std::string_view(line).substr(at)) == 0) {
                line.resize(at);
            }
            return;
        }
    }
}

// Example: U+00E9 takes the second branch and becomes C3 A9.
void AppendUtf8(std::string& text, unsigned code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

constexpr unsigned kReplacement = 0xFFFD;

}  // namespace

std::size_t Utf8CharacterLength(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;  // the range the second byte must lie in
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead < 0xE0) {
        length = 2;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong form
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogate
    } else if (lead >= 0xF0 && lead < 0xF5) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing past U+10FFFF
    } else {
        return 0;  // a continuation byte, or an overlong or impossible lead, where one starts
    }
    // This must come before text[1] is read. It also makes a character that is cut short give 0,
    // which DropSplitCharacter relies on.
    if (text.size() < length) {
        return 0;
    }
    const auto second = static_cast<unsigned char>(text[1]);
    // Example: ED A0 80 would be the surrogate U+D800; A0 lies above the 9F allowed after ED, so
    // it is refused.
    if (second < low || second > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

bool IsUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = Utf8CharacterLength(text);
        if (length == 0) {
            return false;
        }
        text.remove_prefix(length);
    }
    return true;
}

// Valid UTF-8 can pass this test too (C3 A9 does), so the answer means something only once IsUtf8
// has said no.
bool LooksLikeWindows1252(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return IsControl(code) || code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 ||
               code == 0x9D;
    });
}

void ListReader::Recognise(std::string_view start) {
    if (start.starts_with("\xEF\xBB\xBF")) {
        // `start` is a view of raw_, so it no longer shows the original bytes after an erase; that
        // is why each mark branch returns at once and the one below reads start[0] first.
        raw_.erase(0, 3);
        return;
    }
    if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF")) {
        encoding_ = start[0] == '\xFF' ? Encoding::kUtf16LittleEndian : Encoding::kUtf16BigEndian;
        raw_.erase(0, 2);
        return;
    }
    // Without a mark, UTF-16 text of Latin letters has a zero in every other byte.
    std::size_t zeroEven = 0;
    std::size_t zeroOdd = 0;
    for (std::size_t at = 0; at < start.size(); ++at) {
        if (start[at] == '\0') {
            ++(at % 2 == 0 ? zeroEven : zeroOdd);
        }
    }
    const std::size_t pairs = start.size() / 2;
    // Example: "ja" in little-endian is 6A 00 61 00, with two zeros at odd places in two pairs: 4
    // > 2.
    if (zeroOdd * 2 > pairs && zeroEven == 0) {
        encoding_ = Encoding::kUtf16LittleEndian;
        return;
    }
    if (zeroEven * 2 > pairs && zeroOdd == 0) {
        encoding_ = Encoding::kUtf16BigEndian;
        return;
    }
    // Zeros in both halves, or too few of them, fit neither byte order.
    if (zeroEven + zeroOdd > 0) {
        notText_ = true;
        return;
    }
    // Text saved in another 8-bit encoding has a few bytes that are no UTF-8 and no control
    // characters; random bytes have many of both.
    std::size_t invalid = 0;
    std::size_t control = 0;
    for (std::string_view rest = start; !rest.empty();) {
        const std::size_t length = Utf8CharacterLength(rest);
        // The last three bytes are not counted as invalid, since the end of the chunk may have
        // split a character there.
        if (length == 0 && rest.size() >= 4) {
            ++invalid;
        }
        control += IsControl(static_cast<unsigned char>(rest[0])) ? 1 : 0;
        rest.remove_prefix(std::max<std::size_t>(length, 1));
    }
    // Of 1000 bytes, 10 control characters or 333 invalid bytes still pass; 11 or 334 do not. An
    // empty stream passes as text without lines.
    notText_ = control * 100 > start.size() || invalid * 3 > start.size();
}

void ListReader::AppendCodeUnit(unsigned unit) {
    if (highSurrogate_ != 0) {
        if (unit >= 0xDC00 && unit < 0xE000) {
            // Example: D83D then DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
            AppendUtf8(text_, 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (unit - 0xDC00));
            highSurrogate_ = 0;
            return;
        }
        // The waiting half never got its partner. It becomes one replacement character, and the
        // present unit is then handled on its own below.
        AppendUtf8(text_, kReplacement);
        highSurrogate_ = 0;
    }
    if (unit >= 0xD800 && unit < 0xDC00) {
        highSurrogate_ = unit;
    } else if (unit >= 0xDC00 && unit < 0xE000) {
        AppendUtf8(text_, kReplacement);
    } else {
        AppendUtf8(text_, unit);
    }
}

void ListReader::DecodeUtf16(std::string_view bytes, bool last) {
    const bool little = encoding_ == Encoding::kUtf16LittleEndian;
    auto unitOf = [little](unsigned char first, unsigned char second) {
        return little ? first | (second << 8) : (first << 8) | second;
    };
    std::size_t at = 0;
    if (oddByte_ >= 0 && !bytes.empty()) {
        AppendCodeUnit(
            unitOf(static_cast<unsigned char>(oddByte_), static_cast<unsigned char>(bytes[0])));
        oddByte_ = -1;
        at = 1;
    }
    for (; at + 1 < bytes.size(); at += 2) {
        AppendCodeUnit(unitOf(static_cast<unsigned char>(bytes[at]),
                              static_cast<unsigned char>(bytes[at + 1])));
    }
    if (at < bytes.size()) {
        oddByte_ = static_cast<unsigned char>(bytes[at]);
    }
    if (last && (oddByte_ >= 0 || highSurrogate_ != 0)) {
        AppendUtf8(text_, kReplacement);  // the text ends inside a character
        oddByte_ = -1;
        highSurrogate_ = 0;
    }
}

bool ListReader::Fill() {
    if (ended_ || notText_) {
        return false;
    }
    raw_.resize(kChunk);
    in_.read(raw_.data(), static_cast<std::streamsize>(kChunk));
    raw_.resize(static_cast<std::size_t>(in_.gcount()));
    if (!started_) {
        started_ = true;
        Recognise(raw_);
        if (notText_) {
            return false;
        }
    }
    // Only an empty chunk marks the end; a short one is still handed out, and the next call then
    // reads nothing.
    ended_ = raw_.empty();
    text_.clear();
    next_ = 0;
    if (encoding_ == Encoding::kUtf8) {
        text_.swap(raw_);
    } else {
        DecodeUtf16(raw_, ended_);
    }
    // The last round can still yield a replacement character for an unfinished UTF-16 pair, so
    // that text is delivered before the end is reported.
    return !ended_ || !text_.empty();
}

bool ListReader::ReadLine(std::string& line) {
    line.clear();
    cut_ = false;
    bool started = false;
    while (true) {
        if (next_ == text_.size()) {
            if (!Fill()) {
                if (cut_) {
                    DropSplitCharacter(line);
                }
                // Text after the last line end counts as a line, but a final line end opens no new
                // one: "a\nb" gives two lines, "a\n" gives one.
                return started && !notText_;
            }
            continue;
        }
        // The LF of a CR LF is skipped at the next read rather than right after the CR, because it
        // may be in a chunk not yet read.
        if (skipLineFeed_) {
            skipLineFeed_ = false;
            if (text_[next_] == '\n') {
                ++next_;
                continue;
            }
        }
        started = true;
        const auto start = text_.begin() + static_cast<std::ptrdiff_t>(next_);
        const auto stop =
            std::find_if(start, text_.end(), [](char c) { return c == '\n' || c == '\r'; });
        if (std::find(start, stop, '\0') != stop) {
            notText_ = true;
            return false;
        }
        const auto length = static_cast<std::size_t>(stop - start);
        // Example: with 4000 bytes in `line` and 200 more found, 96 are kept and the line counts
        // as cut. next_ still moves past all 200.
        const std::size_t kept = std::min(length, kLongestKeptLine - line.size());
        line.append(start, start + static_cast<std::ptrdiff_t>(kept));
        cut_ = cut_ || kept < length;
        next_ += length;
        // With no line end in this chunk, the loop goes on and adds the next chunk to the same
        // line.
        if (next_ < text_.size()) {
            skipLineFeed_ = text_[next_++] == '\r';
            if (cut_) {
                DropSplitCharacter(line);
            }
            return true;
        }
    }
}

}  // namespace raadsloep::wordlist
