// The helpers the record editors share.
#include "editors/editor_fields.h"

#include <algorithm>

#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "windows/frm_chat.h"

namespace editors {

namespace {
constexpr int kBackspace = 8;
constexpr int kIconSize = 32;
}  // namespace

int Clamped(long long value, int lo, int hi) {
    return static_cast<int>(std::clamp<long long>(value, lo, hi));
}

void ShowOnBar(pf::ScrollBar& bar, long long value) {
    bar.SetValue(Clamped(value, bar.minimum(), bar.maximum()));
}

void ShowOnList(pf::ComboBox& list, long long position) {
    // An empty list would make the upper bound -1, below the lower bound 0, which std::clamp does
    // not allow.
    if (list.ListCount() == 0) return;
    list.SetListIndex(Clamped(position, 0, static_cast<int>(list.ListCount()) - 1));
}

// Signals that arrive while the record is still being filled in are dropped here, because started_
// is set only at the end of Start.
void UserChanges::Mark(const QWidget* control) {
    if (started_) acted_.insert(control);
}

// The user's actions count even where they leave the value as it was (End on a bar already at
// its end, choosing the entry already shown); the program's changes in answer to the user (a list
// set from another, a box following its bar) show as a value other than the one at the start.
// A bar's every move after the start counts, whatever moved it: "Scroll here" on its own menu
// sets the value with no action of the bar's.
void UserChanges::Watch(pf::ScrollBar& bar) {
    WatchMoves(bar, bar);
    watched_.push_back({&bar, [&bar] { return std::to_string(bar.Value()); }, {}});
}

void UserChanges::Watch(pf::ComboBox& list) {
    connect(&list, &QComboBox::activated, this, [this, &list] { Mark(&list); });
    if (QLineEdit* typed = list.lineEdit())
        connect(typed, &QLineEdit::textEdited, this, [this, &list] { Mark(&list); });
    // Index and text together, as in 2:Sword, catch both typing that leaves the index as it was
    // and a move between two entries of the same text.
    watched_.push_back(
        {&list, [&list] { return std::to_string(list.ListIndex()) + ":" + list.Text(); }, {}});
}

void UserChanges::Watch(pf::TextBox& box) {
    connect(&box, &QLineEdit::textEdited, this, [this, &box] { Mark(&box); });
    watched_.push_back({&box, [&box] { return box.Text(); }, {}});
}

void UserChanges::Watch(pf::CheckBox& box) {
    connect(&box, &QCheckBox::clicked, this, [this, &box] { Mark(&box); });
    watched_.push_back({&box, [&box] { return std::to_string(box.Value()); }, {}});
}

// Adds nothing to watched_: the bar's moves only mark the box. Typing in the box counts only when
// the box is also watched by itself.
void UserChanges::Watch(pf::ScrollBar& bar, pf::TextBox& fills) {
    WatchMoves(bar, fills);
}

void UserChanges::WatchMoves(pf::ScrollBar& bar, const QWidget& changes) {
    connect(&bar, &QScrollBar::actionTriggered, this, [this, &changes] { Mark(&changes); });
    connect(&bar, &QScrollBar::valueChanged, this, [this, &changes] { Mark(&changes); });
}

// A second call starts over: earlier marks are dropped and the current values become the new
// baseline.
void UserChanges::Start() {
    acted_.clear();
    for (Watched& watched : watched_) watched.atStart = watched.value();
    started_ = true;
}

bool UserChanges::Changed(const QWidget& control) const {
    if (acted_.count(&control) != 0) return true;
    for (const Watched& watched : watched_) {
        // Before Start there is no baseline, so the comparison is skipped. A control that is
        // neither marked nor watched counts as unchanged.
        if (watched.control == &control) return started_ && watched.value() != watched.atStart;
    }
    return false;
}

std::optional<double> ReadNumber(std::string_view text, Reading reading, Rounding rounding) {
    double value = 0;
    try {
        value = reading == Reading::WholeText ? rt::TypedStrictNumber(text) : rt::TypedNumber(text);
    } catch (const rt::Error&) {
        return std::nullopt;
    }
    return rounding == Rounding::Down ? rt::RoundDown(value) : rt::RoundHalfEven(value);
}

bool InRange(double value, double lo, double hi) {
    return value >= lo && value <= hi;
}

long ChosenEntry(const pf::ComboBox& list) {
    long index = list.ListIndex();
    // The index test comes first so that List is not asked for entry -1. With Sword chosen and
    // then cut to Swo, the texts differ and the result is -1.
    if (index < 0 || list.Text() != list.List(index)) return -1;
    return index;
}

long long NumberReader::Read(std::string_view text, Reading reading, std::string_view field,
                             long long lo, long long hi) {
    const std::optional<double> value = ReadNumber(text, reading);
    if (!value) {
        if (!failure_) failure_ = std::string(field) + " must be a number.";
        return 0;
    }
    // This check must come before the cast below, which is undefined for an infinity or a double
    // beyond long long.
    if (!InRange(*value, static_cast<double>(lo), static_cast<double>(hi))) {
        if (!failure_)
            failure_ = std::string(field) + " must be a number from " + std::to_string(lo) +
                       " to " + std::to_string(hi) + ".";
        return 0;
    }
    return static_cast<long long>(*value);
}

long long NumberReader::WholeText(std::string_view text, std::string_view field, long long lo,
                                  long long hi) {
    return Read(text, Reading::WholeText, field, lo, hi);
}

long long NumberReader::LeadingNumber(std::string_view text, std::string_view field, long long lo,
                                      long long hi) {
    return Read(text, Reading::LeadingNumber, field, lo, hi);
}

void NumberReader::Report() const {
    if (failure_) pf::MsgBox(*failure_, pf::Buttons::Ok, pf::Icon::Exclamation, "Brindlewood");
}

void NumbersOnly(int& keyAscii) {
    if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == kBackspace) return;
    keyAscii = 0;
    pf::MsgBox("Only use numbers!", pf::Buttons::Ok, pf::Icon::Critical, "Brindlewood");
}

void CopySheetBlock(pf::PictureBox& box, const pf::PictureBox& sheet, int x, long row) {
    // Row 3 starts at 96 and needs a sheet at least 128 high. The product is formed in long long
    // so that a large row cannot overflow an int before the check, and a top that passes fits the
    // cast below.
    long long top = static_cast<long long>(row) * kIconSize;
    if (top < 0 || top + kIconSize > sheet.Picture().height() ||
        x + kIconSize > sheet.Picture().width())
        return;
    box.BitBlt(0, 0, kIconSize, kIconSize, sheet.Picture(), x, static_cast<int>(top));
}

void PreviewSheetBlock(pf::PictureBox& box, Sheet sheet, int x, long row) {
    // The sheets are held by the program's chat window.
    const forms::frmChat& chat = frmChat();
    const pf::PictureBox& source = sheet == Sheet::Items     ? chat.picItems
                                   : sheet == Sheet::Sprites ? chat.picSprites
                                                             : chat.picSpells;
    CopySheetBlock(box, source, x, row);
}

}  // namespace editors
