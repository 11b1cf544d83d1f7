// One server message as its handlers read it: the field list with its lenient and strict readings,
// and the rule by which a handler's step gives way to an error.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/program.h"
#include "platform/runtime.h"

// The fields of one message, split at every separator; field 0 is the name. A message as the
// server sends it ends with a separator, so one field beyond the last one sent reads as the empty
// text; any field the split did not produce raises the subscript error.
class Fields {
public:
    // The list keeps the message.
    explicit Fields(std::string message);
    // The list reads the caller's message, which stays unchanged while the list is in use: the
    // dispatcher's way, which saves copying every message once more.
    struct Borrowed {};
    Fields(std::string_view message, Borrowed);
    Fields(const Fields&) = delete;
    Fields& operator=(const Fields&) = delete;

    std::size_t Count() const { return count_; }

    // The field as sent.
    std::string_view Text(long long n) const;
    // Without leading and trailing blanks.
    std::string Trimmed(long long n) const { return rt::Trim(Text(n)); }
    // Lenient: the text's leading number, 0 when it has none.
    double Number(long long n) const { return rt::Val(Text(n)); }
    // Strict: the type error when the text is not a number.
    double Strict(long long n) const { return rt::StrictNumber(Text(n)); }
    // Lenient readings stored into a field of that width: rounded, the overflow error when the
    // number does not fit.
    std::int32_t Long(long long n) const { return rt::ToInt32(Number(n)); }
    std::int16_t Int16(long long n) const { return rt::ToInt16(Number(n)); }
    std::uint8_t Byte(long long n) const { return rt::ToByte(Number(n)); }

private:
    // Steps, chat lines and most other messages have a handful of fields: those are kept in place,
    // and only a longer message (a map, a record) takes a list from the heap.
    // The places are left unset until the split fills them: clearing them first cost a steps
    // message more than the split itself.
    struct Piece {
        const char* data;
        std::size_t size;
    };
    static constexpr std::size_t kInPlace = 16;
    void Split(std::string_view message);
    std::string kept_;
    Piece inPlace_[kInPlace];
    std::vector<Piece> more_;
    Piece* fields_ = inPlace_;
    std::size_t count_ = 0;
};

// What follows a handler: the dispatch ends, or the chat tail runs with the same fields.
enum class Next { End, ChatTail };

using MessageHandler = Next (*)(const Fields&);

// Overflow, subscript and type errors stop a message and are reported to the player; every other
// error only gives up the step that raised it.
constexpr bool IsReportedError(int number) {
    return number == rt::kOverflow || number == rt::kSubscript || number == rt::kTypeMismatch;
}

// Runs one step of a handler: a reported error goes on to the dispatcher, any other error is
// passed over and the handler goes on with its next step.
template <typename Step>
void RunStep(Step&& step, const pf::CodePlace& where = pf::CodePlace::Current()) {
    pf::GuardErrors(
        step,
        [](const rt::Error& error) {
            if (IsReportedError(error.Number())) throw;
        },
        where);
}
