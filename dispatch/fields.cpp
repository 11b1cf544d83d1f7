// The field list of a server message.
#include "dispatch/fields.h"

#include <algorithm>

#include "core/link.h"

Fields::Fields(std::string message) : kept_(std::move(message)) {
    Split(kept_);
}

Fields::Fields(std::string_view message, Borrowed) {
    Split(message);
}

void Fields::Split(std::string_view message) {
    const char separator = SEP.empty() ? '\0' : SEP.front();
    const std::size_t count =
        static_cast<std::size_t>(std::count(message.begin(), message.end(), separator)) + 1;
    if (count > kInPlace) {
        more_.resize(count);
        fields_ = more_.data();
    }
    std::size_t start = 0;
    for (std::size_t n = 0; n + 1 < count; ++n) {
        std::size_t at = message.find(separator, start);
        fields_[n] = message.substr(start, at - start);
        start = at + 1;
    }
    fields_[count - 1] = message.substr(start);
    count_ = count;
}

std::string_view Fields::Text(long long n) const {
    if (n < 0 || n >= static_cast<long long>(count_)) rt::Raise(rt::kSubscript);
    return fields_[static_cast<std::size_t>(n)];
}
