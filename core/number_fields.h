// Numbers as message fields, each written as the run time writes a number.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime.h"

inline std::string Num(long long value) {
    return rt::NumberText(value);
}

template <typename... Values>
void AppendNumbers(std::vector<std::string>& fields, Values... values) {
    (fields.push_back(Num(values)), ...);
}
