// The dispatcher: splits a message into its fields and hands it to the handler of its name.
#include "dispatch/dispatcher.h"

#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/link.h"
#include "platform/runtime.h"

namespace {

using Fields = std::vector<std::string>;
using Handler = std::function<void(const Fields&)>;

// Handlers by lower-case message name; names not listed are ignored.
const std::unordered_map<std::string, Handler>& Handlers() {
    static const std::unordered_map<std::string, Handler> handlers;
    return handlers;
}

Fields Split(const std::string& message) {
    Fields fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t sep = message.find(SEP, start);
        if (sep == std::string::npos) {
            fields.push_back(message.substr(start));
            return fields;
        }
        fields.push_back(message.substr(start, sep - start));
        start = sep + SEP.size();
    }
}

}  // namespace

void HandleServerMessage(const std::string& message) {
    Fields fields = Split(message);
    auto handler = Handlers().find(rt::ToLower(fields[0]));
    if (handler == Handlers().end()) return;
    try {
        handler->second(fields);
    } catch (const rt::Error&) {
        // Reported once the message handlers exist; one message's failure never stops the rest.
    }
}
