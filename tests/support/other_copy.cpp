/*
 * Forks a child that asks for the instance lock, reports one byte through a pipe, then blocks
 * reading a second pipe until the destructor closes that pipe's write end.
 */
#include "support/other_copy.h"

#include <sys/wait.h>
#include <unistd.h>

#include "platform/program.h"
#include "support/lone_thread.h"

namespace testsupport {

OtherCopy::OtherCopy(const std::function<void()>& beforeAsking) {
    int ready[2];
    int release[2];
    if (!LeaveOnlyTheMainThread() || ::pipe(ready) != 0 || ::pipe(release) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(ready[0]);
        ::close(release[1]);
        if (beforeAsking) beforeAsking();
        char answer = pf::AnotherInstanceRunning() ? 'n' : 'y';
        (void)!::write(ready[1], &answer, 1);
        char done;
        (void)!::read(release[0], &done, 1);
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    release_ = release[1];
    char answer = 'n';
    holding_ = ::read(ready[0], &answer, 1) == 1 && answer == 'y';
    ::close(ready[0]);
}

OtherCopy::~OtherCopy() {
    // Close before waiting: the end of file is what ends the child's read, and waitpid would
    // otherwise block for ever.
    if (release_ != -1) ::close(release_);
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
}

}  // namespace testsupport
