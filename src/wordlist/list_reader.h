// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a teacher's list from a stream a line at a time, as UTF-8 whatever it was saved as.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace raadsloep::wordlist {

// Reads in chunks, so a list of any size (or an endless stream) costs the same memory. UTF-8
// with or without a byte order mark, and UTF-16 (with a byte order mark, or recognised by its
// zero bytes) come out as UTF-8. Lines end in LF, CR LF or a bare CR.
class ListReader {
  public:
    explicit ListReader(std::istream& in) : in_(in) {}

    // A line keeps at most this many bytes (cut where a character starts); the rest is read past.
    static constexpr std::size_t kLongestKeptLine = 4096;

    // Reads the next line into `line`, without its end. False at the end of the text, and from
    // the first NUL character on: then NotText() says why.
    bool ReadLine(std::string& line);

    // Whether the last line read was longer than kLongestKeptLine.
    bool LineWasCut() const { return cut_; }

    // The stream holds NUL characters or mostly bytes that are no text: reading stopped.
    bool NotText() const { return notText_; }

  private:
    bool Fill();  // false at the end of the stream or once it is found not to be text
    void Recognise(std::string_view start);
    void DecodeUtf16(std::string_view bytes, bool last);
    void AppendCodeUnit(unsigned unit);

    enum class Encoding { kUtf8, kUtf16LittleEndian, kUtf16BigEndian };

    std::istream& in_;
    Encoding encoding_ = Encoding::kUtf8;
    bool started_ = false;
    bool ended_ = false;
    bool notText_ = false;
    bool cut_ = false;
    bool skipLineFeed_ = false;   // the last line ended in CR: a LF right after it belongs to it
    std::string raw_;             // the bytes of the last chunk
    std::string text_;            // the last chunk as UTF-8
    std::size_t next_ = 0;        // the first unread byte in text_
    int oddByte_ = -1;            // UTF-16: a byte left over from the last chunk
    unsigned highSurrogate_ = 0;  // UTF-16: the first half of a pair, waiting for its second
};

// The length of the well-formed UTF-8 character at the start of `text`, or 0 (also for an
// overlong form, a surrogate or a code past U+10FFFF).
std::size_t Utf8CharacterLength(std::string_view text);

// Whether the text is well-formed UTF-8.
bool IsUtf8(std::string_view text);

// Whether invalid UTF-8 reads as Windows-1252 (or Latin-1) text: no byte 1252 leaves undefined,
// no control characters but blanks.
bool LooksLikeWindows1252(std::string_view text);

}  // namespace raadsloep::wordlist
