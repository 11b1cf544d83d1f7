// A control array: controls of one kind sharing a name, reached by their index, as `Name(i)`.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstddef>
#include <string>

#include "platform/runtime.h"

namespace pf {

template <typename T, long First, long Last>
class ControlArray {
    static_assert(Last >= First);

public:
    static constexpr long kFirst = First;
    static constexpr long kLast = Last;

    ControlArray() = default;
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;
    // An element placed on a control that goes before the array (one declared after it in the
    // window) is deleted with that control: only the elements still there are deleted here.
    ~ControlArray() {
        for (QPointer<T>& slot : items_) delete slot.data();
    }

    // Creates element `index` with the arguments after its name; its control name is
    // "Name(index)".
    template <typename... Args>
    T& Create(long index, QWidget* parent, const std::string& name, Args&&... args) {
        std::string controlName = name + "(" + std::to_string(index) + ")";
        QPointer<T>& slot = items_[Offset(index)];
        delete slot.data();
        slot = new T(parent, controlName.c_str(), std::forward<Args>(args)...);
        return *slot;
    }

    // An index outside the array, or an element never created, raises the subscript error.
    T& operator()(long index) const {
        T* element = items_[Offset(index)].data();
        if (!element) rt::Raise(rt::kSubscript);
        return *element;
    }

    static constexpr long LBound() { return First; }
    static constexpr long UBound() { return Last; }

private:
    static std::size_t Offset(long index) {
        if (index < First || index > Last) rt::Raise(rt::kSubscript);
        return static_cast<std::size_t>(index - First);
    }
    std::array<QPointer<T>, static_cast<std::size_t>(Last - First + 1)> items_;
};

}  // namespace pf
