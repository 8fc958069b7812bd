// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// A host for tests: random numbers a test sets, seeding counted, and texts measured one
// character a code point unless a test says how the Qt host would measure them.
#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "host/host.h"
#include "support/code_point_shape.h"

namespace raadsloep::testing {

class FakeHost : public Host {
  public:
    double Random() override { return random; }

    void SeedRandom() override {
        ++seeds;
        if (seedFails) {
            throw std::runtime_error("no entropy");  // as a system without an entropy source
        }
    }

    TextShape ShapeOf(std::string_view utf8) override {
        const auto told = shapes.find(std::string(utf8));
        return told != shapes.end() ? told->second : CodePointShape(utf8);
    }

    // What ShapeOf says of a text where a test tells it, as the Qt host measures it.
    std::map<std::string, TextShape> shapes;
    int seeds = 0;
    bool seedFails = false;
    double random = 0.0;
};

}  // namespace raadsloep::testing
