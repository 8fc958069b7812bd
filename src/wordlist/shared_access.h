// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether this account may save words for every pupil of the computer, and if not, what gets it
// right: the shared folder's group, which an administrator adds a teacher to once.
#pragma once

#include <string>

namespace raadsloep::wordlist {

// The account's login name (from the password database), or its number when it has none.
std::string LoginName();

enum class SharedAccess {
    kMayWrite,
    kNoFolder,     // the folder is not there (the package makes it)
    kNotInGroup,   // the account is not in the folder's group
    kLogInAgain,   // added to the group, but this login started before that
    kGroupLocked,  // in the group, and the folder still cannot be written
};

struct SharedAccessCheck {
    SharedAccess access = SharedAccess::kNoFolder;
    std::string group;  // the folder's group, by name
};

// How the account named `login` stands to the folder now.
SharedAccessCheck CheckSharedAccess(const std::string& folder, const std::string& login);

// What to do about it, in Dutch; empty when the account may write.
std::string SharedAccessAdvice(const SharedAccessCheck& check, const std::string& folder,
                               const std::string& login);

}  // namespace raadsloep::wordlist
