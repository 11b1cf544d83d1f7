// A death test's child run afresh, kept from passing on its parent's instance lock.
#include "support/death_test_child.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/program.h"

namespace testsupport {

bool HoldsAFlockOn(const std::string& line, pid_t holder, const struct stat& file) {
    // "1: FLOCK  ADVISORY  WRITE <pid> <major>:<minor>:<inode> 0 EOF", the device's numbers in
    // hexadecimal; a waiter's line has "->" before its kind.
    std::istringstream fields(line);
    std::string number, kind, mode, access, where;
    long pid = 0;
    fields >> number >> kind >> mode >> access >> pid >> where;
    unsigned deviceMajor = 0, deviceMinor = 0;
    unsigned long inode = 0;
    return kind == "FLOCK" && pid == holder &&
           std::sscanf(where.c_str(), "%x:%x:%lu", &deviceMajor, &deviceMinor, &inode) == 3 &&
           deviceMajor == major(file.st_dev) && deviceMinor == minor(file.st_dev) &&
           inode == file.st_ino;
}

namespace {

// A file of the program folder that the child's parent, the test's own process, holds a lock on
// (flock, as the instance lock is taken); empty when none.
std::filesystem::path LockedByTheParent() {
    std::vector<std::string> held;
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) held.push_back(line);
    const pid_t parent = ::getppid();
    std::error_code error;
    for (std::filesystem::directory_iterator it(pf::ProgramFolder(), error), end;
         !error && it != end; it.increment(error)) {
        struct stat file {};
        if (::stat(it->path().c_str(), &file) != 0) continue;
        for (const std::string& line : held) {
            if (HoldsAFlockOn(line, parent, file)) return it->path();
        }
    }
    return {};
}

}  // namespace

void FailAnEndUnderTheParentsLock() {
    if (GTEST_FLAG_GET(internal_run_death_test).empty()) return;
    pf::AtProgramEnd([] {
        const std::filesystem::path lock = LockedByTheParent();
        if (lock.empty()) return;
        std::fprintf(stderr,
                     "the death test's child, run afresh, ended the program while its parent, the "
                     "test's own process, holds the lock on %s in the program folder: the child "
                     "took itself for a second copy of the program, so its end, before its "
                     "statement or in it, says nothing of what the statement does. A test of a "
                     "second copy lets another copy hold the lock (testsupport::OtherCopy), not "
                     "its own process, and forks its death test; any other test forks its death "
                     "test (testsupport::ForkTheNextDeathTest), whose child holds the lock as the "
                     "test does, or takes the lock in the statement.\n",
                     lock.filename().c_str());
        std::_Exit(kEndedUnderTheParentsLock);
    });
}

}  // namespace testsupport
