// A fixed table indexed from a first to a last row, as the program's record tables are declared.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/runtime.h"

namespace rt {

// Index outside First..Last raises the subscript error; nothing is read or changed.
template <typename T, long First, long Last>
class Table {
    static_assert(Last >= First);

public:
    static constexpr long kFirst = First;
    static constexpr long kLast = Last;
    static constexpr std::size_t kSize = static_cast<std::size_t>(Last - First + 1);

    T& operator()(long index) { return items_[Offset(index)]; }
    const T& operator()(long index) const { return items_[Offset(index)]; }
    T& operator[](long index) { return items_[Offset(index)]; }
    const T& operator[](long index) const { return items_[Offset(index)]; }

    static constexpr bool InRange(long index) { return index >= First && index <= Last; }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const Table&) const = default;

private:
    static std::size_t Offset(long index) {
        if (!InRange(index)) Raise(kSubscript);
        return static_cast<std::size_t>(index - First);
    }
    std::array<T, kSize> items_{};
};

// A table whose upper bound is set at run time (re-created whole, as the class list is).
template <typename T>
class DynamicTable {
public:
    DynamicTable() = default;
    DynamicTable(long first, long last) { Redim(first, last); }

    // Re-creates the table with rows first..last, every row fresh; last < first leaves it empty.
    void Redim(long first, long last) {
        first_ = first;
        items_.assign(last >= first ? static_cast<std::size_t>(last - first + 1) : 0, T{});
    }

    T& operator()(long index) { return items_[Offset(index)]; }
    const T& operator()(long index) const { return items_[Offset(index)]; }
    T& operator[](long index) { return items_[Offset(index)]; }
    const T& operator[](long index) const { return items_[Offset(index)]; }

    long First() const { return first_; }
    long Last() const { return first_ + static_cast<long>(items_.size()) - 1; }
    bool Empty() const { return items_.empty(); }
    bool InRange(long index) const { return index >= First() && index <= Last(); }

    bool operator==(const DynamicTable&) const = default;

private:
    std::size_t Offset(long index) const {
        if (!InRange(index)) Raise(kSubscript);
        return static_cast<std::size_t>(index - first_);
    }
    long first_ = 0;
    std::vector<T> items_;
};

}  // namespace rt
