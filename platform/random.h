// The program's random number generator: one sequence for the whole run, seeded at start.
#pragma once

namespace pf {

// Seeds the generator from the time of day.
void Randomize();

// A uniform number from 0 (included) to 1 (excluded).
double Rnd();

}  // namespace pf
