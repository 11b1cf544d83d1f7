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
    // One pass: the fields go in place until there are more of them than it holds.
    // Fields are a few characters each: a plain scan is cheaper than a search call per field.
    const std::size_t size = message.size();
    std::size_t start = 0;
    for (;;) {
        std::size_t at = start;
        while (at < size && message[at] != separator) ++at;
        const Piece field{message.data() + start, at - start};
        if (count_ == kInPlace && fields_ == inPlace_) {
            more_.reserve(kInPlace * 4);
            more_.assign(inPlace_, inPlace_ + kInPlace);
        }
        if (fields_ != inPlace_ || count_ >= kInPlace) {
            more_.push_back(field);
            fields_ = more_.data();
        } else {
            inPlace_[count_] = field;
        }
        ++count_;
        if (at == size) return;
        start = at + 1;
    }
}

std::string_view Fields::Text(long long n) const {
    if (n < 0 || n >= static_cast<long long>(count_)) rt::Raise(rt::kSubscript);
    const Piece& field = fields_[static_cast<std::size_t>(n)];
    return {field.data, field.size};
}
