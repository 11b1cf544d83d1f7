// Another copy of the program, for the tests of what a second copy does.
#pragma once

#include <sys/types.h>

#include <functional>

namespace testsupport {

// A child process that takes the instance lock of the program folder, as a copy started first
// would, and holds it until this object goes. `beforeAsking` runs in the child first (to move it
// to another program folder, say).
class OtherCopy {
public:
    explicit OtherCopy(const std::function<void()>& beforeAsking = {});
    ~OtherCopy();
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    // Whether the child took the lock: no copy ran before it. False, with no child, when the
    // process did not come to run alone, which fails the test.
    bool Holding() const { return holding_; }

private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool holding_ = false;
};

}  // namespace testsupport
