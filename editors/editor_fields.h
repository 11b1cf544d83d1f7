// What the record editors share: showing a record value on a control whose range cannot hold it,
// keeping it unless the user changes that control, the one reading of number boxes with a refusal
// that names the field, the digit filter of their number boxes and the preview copy from a
// picture sheet.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"
#include "platform/picture.h"

namespace editors {

// A value shown on a bar or list of range lo..hi: out-of-range values are shown at the nearest end.
int Clamped(long long value, int lo, int hi);

// Sets the bar to the record's value, clamped into its range.
void ShowOnBar(pf::ScrollBar& bar, long long value);
// Chooses the entry of that position, clamped into the list.
void ShowOnList(pf::ComboBox& list, long long position);

// The controls of a window that the user changed since it showed its record. A control left
// alone gives back the value it was opened with, so opening and saving never changes a value the
// control could not show; a control the user changed gives its own value, the ends of its range
// included. Changes the program makes in answer to the user (a box following its bar, a list
// set from another) count as the user's.
class UserChanges : public QObject {
public:
    void Watch(pf::ScrollBar& bar);
    void Watch(pf::ComboBox& list);
    void Watch(pf::TextBox& box);
    void Watch(pf::CheckBox& box);
    // A bar that fills a box: a move of the bar once the record is shown is a change of the box,
    // also where the box shows the same text afterwards (a box that holds a value at most, as it
    // did at the start).
    void Watch(pf::ScrollBar& bar, pf::TextBox& fills);
    // Called once the record is shown: the opening's own changes do not count, later ones do.
    void Start();
    // Acted on by the user since the start, or holding another value than it did then.
    bool Changed(const QWidget& control) const;
    // The control's value when the user changed it, the stored value otherwise.
    long long Kept(const QWidget& control, long long shown, long long stored) const {
        return Changed(control) ? shown : stored;
    }

private:
    struct Watched {
        const QWidget* control;
        std::function<std::string()> value;
        std::string atStart;
    };
    void Mark(const QWidget* control);
    // The bar's moves after the start are changes of `changes`.
    void WatchMoves(pf::ScrollBar& bar, const QWidget& changes);
    bool started_ = false;
    std::vector<Watched> watched_;
    std::set<const QWidget*> acted_;
};

// The chosen entry of an editable combo, -1 when the text typed into it is not the chosen entry.
long ChosenEntry(const pf::ComboBox& list);

// How a number box is read back.
enum class Reading {
    // The number the text begins with (blanks before it skipped); 0 when it begins with none, so
    // an empty box reads 0.
    LeadingNumber,
    // The whole text, blanks around it allowed, must be a number; an empty box is not one.
    WholeText,
};

// The rounding of a number stored into a whole-number field: the run time's, halves to the even
// neighbour; or down, where a field is taken that way.
enum class Rounding { HalfEven, Down };

// The one reading of a number box in the editors and their dialogs: the number, rounded; nullopt
// for a whole text that is not a number. A number too large to hold at all ("1e999") reads as an
// infinity of its sign, which no range admits and a limit holds to its end, never as 0.
std::optional<double> ReadNumber(std::string_view text, Reading reading,
                                 Rounding rounding = Rounding::HalfEven);

// Whether a read number lies in lo..hi.
bool InRange(double value, double lo, double hi);

// Reading number boxes back. Each read that fails remembers the first failure, so one message
// names the field to fix and nothing is saved.
class NumberReader {
public:
    // The whole text (blanks around it allowed) as a number, rounded halves to even.
    long long WholeText(std::string_view text, std::string_view field, long long lo, long long hi);
    // The number the text begins with, rounded halves to even; 0 when it begins with none.
    long long LeadingNumber(std::string_view text, std::string_view field, long long lo,
                            long long hi);
    bool Failed() const { return failure_.has_value(); }
    // Shows the message naming the first refused field.
    void Report() const;

private:
    long long Read(std::string_view text, Reading reading, std::string_view field, long long lo,
                   long long hi);
    std::optional<std::string> failure_;
};

// The editors' number boxes: digits and Backspace pass, any other character is dropped with
// "Only use numbers!".
void NumbersOnly(int& keyAscii);

// Copies the 32 by 32 block at (x, 32 * row) of the sheet to the top left of the box; a row the
// sheet does not hold leaves the box as it was.
void CopySheetBlock(pf::PictureBox& box, const pf::PictureBox& sheet, int x, long row);

// The program's picture sheets the record editors preview from.
enum class Sheet { Items, Sprites, Spells };
// An editor's preview: CopySheetBlock from the program's own sheet.
void PreviewSheetBlock(pf::PictureBox& box, Sheet sheet, int x, long row);

constexpr std::int32_t kInt32Min = INT32_MIN;
constexpr std::int32_t kInt32Max = INT32_MAX;

}  // namespace editors
