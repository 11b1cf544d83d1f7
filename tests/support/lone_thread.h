// A fork that copies the test program while it runs on its own thread.
#pragma once

namespace testsupport {

// The threads the process runs, its own among them.
int ThreadsRunning();

// Ends the toolkit's helper threads (its pool's, the web fetcher's) and waits, a few seconds at
// most, until the process runs on its own thread. A child forked while another thread held a lock
// (the sanitizers' allocator takes one for every block, a thread's end takes more) waits on it for
// ever, so every fork a test makes comes after this, and none when it returns false: a thread that
// did not end (an X connection's reader, say) fails the test, named with the others left.
bool LeaveOnlyTheMainThread();

// For the next death test of a test whose child must be a copy of this very process, holding what
// it holds (the program folder's instance lock among them), not the binary run afresh: the fast
// style, forked once the process runs alone. Call it just before the death test. When the process
// does not come to run alone it throws, which ends the test there, its death test unforked.
void ForkTheNextDeathTest();

}  // namespace testsupport
