// The program's random number generator.
#include "platform/random.h"

#include <chrono>
#include <cstdint>
#include <random>
#include <utility>

namespace pf {

namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator;
    return generator;
}

RndSource& Source() {
    static RndSource source;
    return source;
}

}  // namespace

void Randomize() {
    Generator().seed(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double Rnd() {
    if (Source()) return Source()();
    // 53 random bits scaled below 1: the distributions of the library may round up to 1.
    return static_cast<double>(Generator()() >> 11) * 0x1.0p-53;
}

void SetRndSource(RndSource source) {
    Source() = std::move(source);
}

}  // namespace pf
