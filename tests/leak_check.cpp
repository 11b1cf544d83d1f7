// A test program that loses one block on purpose, for ./dev's check that the sanitized run fails on
// a leak: run as every sanitized test binary is, it must end with the leak checker's report.
#include <gtest/gtest.h>

#include <cstddef>

namespace {

// The size ./dev looks for in the report, so that no other block reported passes for this one.
constexpr std::size_t kLostBytes = 4321;

// Written through, so the allocation is made and kept until the pointer is dropped.
char* volatile held = nullptr;

TEST(LeakCheck, LosesOneBlock) {
    held = new char[kLostBytes];
    held[0] = 1;
    held = nullptr;
}

}  // namespace
