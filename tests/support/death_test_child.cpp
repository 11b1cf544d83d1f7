// A death test's child run afresh, kept from passing on its parent's instance lock.
#include "support/death_test_child.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/program.h"

namespace testsupport {

namespace {

// A file of the program folder that the child's parent, the test's own process, holds a lock on
// (flock, as the instance lock is taken); empty when none.
std::filesystem::path LockedByTheParent() {
    // Each held lock: "1: FLOCK  ADVISORY  WRITE <pid> <major>:<minor>:<inode> 0 EOF"; a waiter's
    // line has "->" before its kind.
    std::set<unsigned long> inodes;
    const std::string parent = std::to_string(::getppid());
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, kind, mode, access, pid, where;
        fields >> number >> kind >> mode >> access >> pid >> where;
        if (kind != "FLOCK" || pid != parent) continue;
        inodes.insert(std::strtoul(where.substr(where.rfind(':') + 1).c_str(), nullptr, 10));
    }
    std::error_code error;
    for (std::filesystem::directory_iterator it(pf::ProgramFolder(), error), end;
         !error && it != end; it.increment(error)) {
        struct stat file {};
        if (::stat(it->path().c_str(), &file) == 0 && inodes.count(file.st_ino) != 0)
            return it->path();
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
                     "statement or in it, says nothing of what the statement does. Fork the death "
                     "test (testsupport::ForkTheNextDeathTest), whose child holds the lock as the "
                     "test does, or take the lock in the statement.\n",
                     lock.filename().c_str());
        std::_Exit(kEndedUnderTheParentsLock);
    });
}

}  // namespace testsupport
