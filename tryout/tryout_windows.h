// Every window of the program, for the try-out pictures and for the checks that go over all of
// them.
#pragma once

#include <functional>

#include "platform/form.h"

namespace testsupport {

// Creates each window of the program in turn (hidden, its load handler run), hands it to visit and
// unloads it again. Message and input boxes are answered with Cancel meanwhile and shown again
// afterwards.
void ForEveryWindow(const std::function<void(pf::Form&)>& visit);

}  // namespace testsupport
