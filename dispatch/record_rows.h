// The record number of an editor message, checked against its table before anything is stored.
#pragma once

#include "platform/runtime.h"

template <typename Table>
long RecordRow(const Table& table, long n) {
    if (!table.InRange(n)) rt::Raise(rt::kSubscript);
    return n;
}
