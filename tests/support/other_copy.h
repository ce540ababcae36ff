#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/storage.h"

namespace tefo {

/// Another copy of the game, in a process of its own, that holds a folder's lock until it lets it go.
class OtherCopy {
public:
    explicit OtherCopy(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        const std::string lock_file = folder / FileLock::kFileName;
        std::array<int, 2> ready{};
        std::array<int, 2> release{};
        if (pipe(ready.data()) != 0 || pipe(release.data()) != 0) throw std::runtime_error{"no pipe"};
        child_ = fork();
        if (child_ == 0) {
            // Only calls that are safe after a fork, until it ends when the pipe is closed.
            close(release[1]);
            const int file = open(lock_file.c_str(), O_RDONLY | O_CREAT, 0666);  // NOLINT(*-vararg)
            char byte = file >= 0 && flock(file, LOCK_EX) == 0 ? 1 : 0;
            if (write(ready[1], &byte, 1) == 1)
                while (read(release[0], &byte, 1) > 0) {
                }
            _exit(0);
        }
        close(ready[1]);
        close(release[0]);
        release_ = release[1];
        char byte = 0;
        const bool held = read(ready[0], &byte, 1) == 1 && byte == 1;
        close(ready[0]);
        if (!held) throw std::runtime_error{"the other copy could not lock " + lock_file};
    }
    ~OtherCopy() { let_go(); }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    void let_go() {
        if (release_ < 0) return;
        close(std::exchange(release_, -1));
        waitpid(child_, nullptr, 0);
    }

private:
    pid_t child_ = -1;
    int release_ = -1;
};

}  // namespace tefo
