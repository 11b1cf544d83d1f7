// A death test's child run afresh, kept from passing on its parent's instance lock.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

namespace testsupport {

// What a death test's child run afresh exits with when it ends the program while its parent holds
// the program folder's instance lock.
inline constexpr int kEndedUnderTheParentsLock = 86;

// In a death test's child run afresh, which replays its test up to the statement: from now on an
// end of the program (pf::EndProgram) while the child's parent, the test's own process, holds a
// lock on a file of the program folder fails the death test, saying why, instead of passing it as
// the program's quiet end. The replay asks for the instance lock where the test did and finds it
// held, so the child takes itself for a second copy of the program and ends as one, most often
// before its statement, whatever the statement does; a test of a second copy lets another copy
// (testsupport::OtherCopy) hold the lock instead. Elsewhere, nothing.
void FailAnEndUnderTheParentsLock();

// Whether `line`, one line of /proc/locks, is a flock that process `holder` holds, not one it waits
// for, on `file`: the same device and inode.
bool HoldsAFlockOn(const std::string& line, pid_t holder, const struct stat& file);

}  // namespace testsupport
