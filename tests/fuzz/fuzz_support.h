// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share: a check that stops the run with a message, reading the fuzzer's
// bytes as values, a file folder of their own and a host that answers every box at once.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "host/host.h"
#include "support/code_point_shape.h"
#include "support/temp_folder.h"

namespace raadsloep::fuzz {

[[noreturn]] inline void Broken(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: broken: %s\n", file, line, what);
    std::abort();  // the fuzzer keeps the input that did it
}

// Unlike assert, stays on in every build type: these checks are the point of the target.
#define RAADSLOEP_FUZZ_CHECK(condition) \
    ((condition) ? void(0) : ::raadsloep::fuzz::Broken(#condition, __FILE__, __LINE__))

// Takes values off the front of the input; what is missing at the end reads as zero bytes.
class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}

    template <typename Value>
    Value Take() {
        Value value{};
        const std::size_t taken = std::min(sizeof value, rest_.size());
        std::memcpy(&value, rest_.data(), taken);
        rest_.remove_prefix(taken);
        return value;
    }

    std::string_view Rest() const { return rest_; }

  private:
    std::string_view rest_;
};

// One folder per fuzzing process, gone when it exits normally.
inline const testing::TempFolder& Folder() {
    static const testing::TempFolder folder;
    return folder;
}

// Random numbers and the shape of a text, for the game logic under the fuzzer.
class QuietHost : public Host {
  public:
    double Random() override { return 0.0; }
    void SeedRandom() override {}
    TextShape ShapeOf(std::string_view utf8) override { return testing::CodePointShape(utf8); }
};

}  // namespace raadsloep::fuzz
