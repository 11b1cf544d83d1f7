// The program's random number generator: one sequence for the whole run, seeded at start.
#pragma once

#include <functional>

namespace pf {

// Seeds the generator from the time of day.
void Randomize();

// A uniform number from 0 (included) to 1 (excluded).
double Rnd();

// Tests fix what the program draws: while a source is set, Rnd returns its numbers instead of the
// generator's. An empty source restores the generator.
using RndSource = std::function<double()>;
void SetRndSource(RndSource source);

}  // namespace pf
