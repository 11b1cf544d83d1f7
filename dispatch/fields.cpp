// The field list of a server message.
#include "dispatch/fields.h"

#include "core/link.h"

Fields::Fields(std::string message) : message_(std::move(message)) {
    const std::string_view text = message_;
    const char separator = SEP.empty() ? '\0' : SEP.front();
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            fields_.push_back(text.substr(start));
            return;
        }
        fields_.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string_view Fields::Text(long long n) const {
    if (n < 0 || n >= static_cast<long long>(fields_.size())) rt::Raise(rt::kSubscript);
    return fields_[static_cast<std::size_t>(n)];
}
