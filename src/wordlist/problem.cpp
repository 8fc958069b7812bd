// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// What is wrong with a word list or a word file, as a value.
#include "wordlist/problem.h"

#include <algorithm>

namespace raadsloep::wordlist {

bool IsFatal(const Problem& problem) {
    return problem.kind == ProblemKind::kLineTooLong ? problem.place.level > 0
                                                     : IsFatal(problem.kind);
}

bool IsFatal(ProblemKind kind) {
    switch (kind) {
        case ProblemKind::kDuplicate:
        case ProblemKind::kHeaderHasMore:
        case ProblemKind::kLinesNeverChosen:
            return false;
        default:
            return true;
    }
}

bool HasFatal(const Problems& problems) {
    return std::any_of(problems.begin(), problems.end(),
                       [](const Problem& problem) { return IsFatal(problem); });
}

}  // namespace raadsloep::wordlist
