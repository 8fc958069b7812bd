// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Who may save words for every pupil of the computer, and what a teacher who may not is told.
#include "wordlist/shared_access.h"

#include <gmock/gmock.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace raadsloep::wordlist {
namespace {

using ::testing::HasSubstr;
using testing::WriteBytes;

// As an account that is not in the shared folder's group, run in a child that drops root.
SharedAccess AccessAsNobody(const std::string& folder, std::vector<gid_t> groups) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(65534) != 0 ||
            ::setuid(65534) != 0) {
            ::_exit(100);
        }
        ::_exit(static_cast<int>(CheckSharedAccess(folder, "nobody").access));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return static_cast<SharedAccess>(WIFEXITED(status) ? WEXITSTATUS(status) : 100);
}

TEST(SharedAccess, WhoMayWriteIntoTheFolderForEveryPupil) {
    testing::TempFolder root;
    EXPECT_EQ(CheckSharedAccess(root / "klas", LoginName()).access, SharedAccess::kNoFolder);
    WriteBytes(root / "bestand", "no folder");
    EXPECT_EQ(CheckSharedAccess(root / "bestand", LoginName()).access, SharedAccess::kNoFolder);
    const std::string folder = root / "klas";
    std::filesystem::create_directory(folder);
    ASSERT_EQ(::chmod(folder.c_str(), 02775), 0);
    ASSERT_EQ(::chmod(root.path().c_str(), 0755), 0);
    const SharedAccessCheck mine = CheckSharedAccess(folder, LoginName());
    EXPECT_EQ(mine.access, SharedAccess::kMayWrite);
    EXPECT_EQ(mine.group, ::getgrgid(::getegid())->gr_name);

    if (::geteuid() != 0) {
        GTEST_SKIP() << "another account's view needs root to become that account";
    }
    ASSERT_EQ(::chown(folder.c_str(), 0, 0), 0);  // root's group, which nobody is not in
    EXPECT_EQ(AccessAsNobody(folder, {}), SharedAccess::kNotInGroup);
    EXPECT_EQ(AccessAsNobody(folder, {0}), SharedAccess::kMayWrite);
    ASSERT_EQ(::chmod(folder.c_str(), 02755), 0);  // the group may not write
    EXPECT_EQ(AccessAsNobody(folder, {0}), SharedAccess::kGroupLocked);
}

// What the teacher is told: the one step that gets it right, with the real names.
TEST(SharedAccess, TheAdviceSaysWhatGetsItRight) {
    const std::string folder = "/var/lib/raadsloep/db";
    const auto advice = [&](SharedAccess access) {
        return SharedAccessAdvice({access, "raadsloep"}, folder, "jufsanne");
    };
    EXPECT_EQ(advice(SharedAccess::kMayWrite), "");
    EXPECT_THAT(advice(SharedAccess::kNoFolder), HasSubstr("de map " + folder + " is er niet"));
    EXPECT_THAT(advice(SharedAccess::kNotInGroup),
                HasSubstr("\n    adduser jufsanne raadsloep\nLog daarna uit en weer in."));
    EXPECT_THAT(advice(SharedAccess::kLogInAgain),
                HasSubstr("U hoort nu bij de groep raadsloep, maar dat telt pas als u opnieuw "
                          "inlogt."));
    EXPECT_THAT(advice(SharedAccess::kGroupLocked), HasSubstr("chmod 2775 " + folder));
}

}  // namespace
}  // namespace raadsloep::wordlist
