#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

namespace tefo {

/// Runs `body` in a death test's child as a user without root's power over permissions, when the tests run as root,
/// so that a folder's mode means to it what it means to a player. The folders that it uses must be open to all.
/// Exits with 0 when all the child's expectations held: expect `ExitedWithCode(0)`.
[[noreturn]] inline void as_ordinary_user(const std::function<void()>& body) {
    if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        if (nobody == nullptr || setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 ||
            setuid(nobody->pw_uid) != 0) {
            std::_Exit(2);
        }
    }
    body();
    std::_Exit(testing::Test::HasFailure() ? 1 : 0);
}

}  // namespace tefo
