// What the record editors share: showing a record value on a control whose range cannot hold it,
// reading number boxes back with a refusal that names the field, the digit filter of their number
// boxes and the preview copy from a picture sheet.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/controls.h"
#include "platform/picture.h"

namespace editors {

// A value shown on a bar or list of range lo..hi: out-of-range values are shown at the nearest end.
int Clamped(long long value, int lo, int hi);

// Sets the bar to the record's value, clamped into its range.
void ShowOnBar(pf::ScrollBar& bar, long long value);
// Chooses the entry of that position, clamped into the list.
void ShowOnList(pf::ComboBox& list, long long position);

// What goes back for a control that showed `stored` clamped: the stored value itself while the
// control still stands where the opening put it, so opening and saving never changes a record
// the control could not show; the control's value once it was moved.
long long Kept(long long controlValue, long long stored, int lo, int hi);

// The chosen entry of an editable combo, -1 when the text typed into it is not the chosen entry.
long ChosenEntry(const pf::ComboBox& list);

// Reading number boxes back. Each read that fails remembers the first failure, so one message
// names the field to fix and nothing is saved.
class NumberReader {
public:
    // The whole text (blanks around it allowed) as a number, rounded halves to even.
    long long WholeText(std::string_view text, std::string_view field, long long lo, long long hi);
    // The number the text begins with, rounded halves to even; a text that does not begin with
    // a number is refused rather than read as 0.
    long long LeadingNumber(std::string_view text, std::string_view field, long long lo,
                            long long hi);
    bool Failed() const { return failure_.has_value(); }
    // Shows the message naming the first refused field.
    void Report() const;

private:
    long long Check(double value, std::string_view field, long long lo, long long hi);
    std::optional<std::string> failure_;
};

// The editors' number boxes: digits and Backspace pass, any other character is dropped with
// "Only use numbers!".
void NumbersOnly(int& keyAscii);

// Copies the 32 by 32 block at (x, 32 * row) of the sheet to the top left of the box; a row the
// sheet does not hold leaves the box as it was.
void CopySheetBlock(pf::PictureBox& box, const pf::PictureBox& sheet, int x, long row);

constexpr std::int32_t kInt32Min = INT32_MIN;
constexpr std::int32_t kInt32Max = INT32_MAX;

}  // namespace editors
