// A control array: controls of one kind sharing a name, reached by their index, as `Name(i)`.
#pragma once

#include <QWidget>
#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/runtime.h"

namespace pf {

template <typename T, long First, long Last>
class ControlArray {
    static_assert(Last >= First);

public:
    static constexpr long kFirst = First;
    static constexpr long kLast = Last;

    // Creates element `index` with the arguments after its name; its control name is
    // "Name(index)".
    template <typename... Args>
    T& Create(long index, QWidget* parent, const std::string& name, Args&&... args) {
        std::string controlName = name + "(" + std::to_string(index) + ")";
        auto& slot = items_[Offset(index)];
        slot = std::make_unique<T>(parent, controlName.c_str(), std::forward<Args>(args)...);
        return *slot;
    }

    // An index outside the array, or an element never created, raises the subscript error.
    T& operator()(long index) const {
        const auto& slot = items_[Offset(index)];
        if (!slot) rt::Raise(rt::kSubscript);
        return *slot;
    }

    static constexpr long LBound() { return First; }
    static constexpr long UBound() { return Last; }

private:
    static std::size_t Offset(long index) {
        if (index < First || index > Last) rt::Raise(rt::kSubscript);
        return static_cast<std::size_t>(index - First);
    }
    std::array<std::unique_ptr<T>, static_cast<std::size_t>(Last - First + 1)> items_;
};

}  // namespace pf
