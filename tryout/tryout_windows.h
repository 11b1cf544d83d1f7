// Every window of the program, for the try-out pictures and for the checks that go over all of
// them.
#pragma once

#include <functional>

#include "platform/form.h"

namespace testsupport {

// Creates each window of the program in turn (hidden, its load handler run), hands it to visit and
// unloads it again. The boxes a load shows go to whoever answers boxes: the caller chooses.
void ForEveryWindow(const std::function<void(pf::Form&)>& visit);

}  // namespace testsupport
