// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether this account may save words for every pupil of the computer, and if not, what gets it
// right.
#include "wordlist/shared_access.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "wordlist/file_writer.h"

namespace raadsloep::wordlist {
namespace {

// A mode as chmod takes it: "2775".
std::string Octal(unsigned mode) {
    // An unsigned of 32 bits has at most 11 octal digits (37777777777), so with the closing zero
    // 12 characters are enough.
    char text[12];
    std::snprintf(text, sizeof text, "%o", mode);
    return text;
}

std::string GroupName(gid_t gid) {
    // The entry lies in storage that a later lookup may overwrite, so the name is copied out at
    // once. A group without an entry goes by its number.
    const group* entry = ::getgrgid(gid);
    return entry != nullptr ? std::string(entry->gr_name) : std::to_string(gid);
}

// The groups this process has: those of the login as it was when the session started.
bool ProcessHasGroup(gid_t gid) {
    // Whether getgroups also lists the effective group is left open by POSIX, so that one is
    // compared separately.
    if (::getegid() == gid) {
        return true;
    }
    // Asked with size 0, getgroups only counts; max keeps a failure's -1 from becoming a huge
    // size.
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(0, ::getgroups(0, nullptr))));
    const int count = ::getgroups(static_cast<int>(groups.size()), groups.data());
    return count >= 0 &&
           std::find(groups.begin(), groups.begin() + count, gid) != groups.begin() + count;
}

// The groups the group database gives the login now.
bool DatabaseHasGroup(const std::string& login, gid_t gid) {
    const passwd* account = ::getpwnam(login.c_str());
    if (account == nullptr) {
        return false;
    }
    int count = 64;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    // When the array is too small, the call fails and puts the number needed in count: with 70
    // groups the first try gives -1 and 70, and the second has room. The account's primary group
    // is passed in and so is part of the result.
    if (::getgrouplist(login.c_str(), account->pw_gid, groups.data(), &count) < 0) {
        groups.resize(static_cast<std::size_t>(count));
        if (::getgrouplist(login.c_str(), account->pw_gid, groups.data(), &count) < 0) {
            return false;
        }
    }
    // Without this cut the unused slots, all 0, would pass for membership of group 0.
    groups.resize(static_cast<std::size_t>(count));
    return std::find(groups.begin(), groups.end(), gid) != groups.end();
}

}  // namespace

std::string LoginName() {
    const passwd* account = ::getpwuid(::geteuid());
    return account != nullptr ? std::string(account->pw_name) : std::to_string(::geteuid());
}

SharedAccessCheck CheckSharedAccess(const std::string& folder, const std::string& login) {
    struct stat status {};
    // The order matters: status holds something only once stat has succeeded. A path that cannot
    // be looked up, or is no directory, also counts as no folder.
    if (folder.empty() || ::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        return {SharedAccess::kNoFolder, {}};
    }
    const std::string group = GroupName(status.st_gid);
    // Making a file in a folder takes both write and search permission. Asked before any group, so
    // an account that may write by another way, such as owning the folder, passes too.
    if (::access(folder.c_str(), W_OK | X_OK) == 0) {
        return {SharedAccess::kMayWrite, group};
    }
    // The process already has the group, so logging in again would change nothing.
    if (ProcessHasGroup(status.st_gid)) {
        return {SharedAccess::kGroupLocked, group};
    }
    // A process keeps the groups it got at login, so a newly added member shows up only in the
    // database.
    return {DatabaseHasGroup(login, status.st_gid) ? SharedAccess::kLogInAgain
                                                   : SharedAccess::kNotInGroup,
            group};
}

std::string SharedAccessAdvice(const SharedAccessCheck& check, const std::string& folder,
                               const std::string& login) {
    switch (check.access) {
        case SharedAccess::kMayWrite:
            return {};
        case SharedAccess::kNoFolder:
            return "Opslaan voor alle leerlingen op deze computer kan nog niet: de map " + folder +
                   " is er niet. Die maakt het pakket raadsloep bij het installeren; vraag het "
                   "de beheerder van de computer.";
        case SharedAccess::kNotInGroup:
            return "Opslaan voor alle leerlingen op deze computer mag u nog niet. Vraag de "
                   "beheerder van de computer om eenmalig deze opdracht:\n    adduser " +
                   login + " " + check.group + "\nLog daarna uit en weer in.";
        case SharedAccess::kLogInAgain:
            return "U hoort nu bij de groep " + check.group +
                   ", maar dat telt pas als u opnieuw inlogt. Log uit en weer in; daarna kunt u "
                   "opslaan voor alle leerlingen op deze computer.";
        case SharedAccess::kGroupLocked:
            break;
    }
    return "In de map " + folder + " mag u niet schrijven, ook al hoort u bij de groep " +
           check.group +
           ". Vraag de beheerder van de computer de map voor de groep te openen:\n"
           "    chmod " +
           Octal(kSharedFolderMode) + " " + folder;
}

}  // namespace raadsloep::wordlist
