// The helpers the record editors share.
#include "editors/editor_fields.h"

#include <algorithm>
#include <cctype>

#include "platform/msgbox.h"
#include "platform/runtime.h"

namespace editors {

namespace {
constexpr int kBackspace = 8;
constexpr int kIconSize = 32;

// Whether the text starts (after blanks) with something Val reads as a number.
bool BeginsWithNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    if (i < text.size() && text[i] == '.') ++i;
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}
}  // namespace

int Clamped(long long value, int lo, int hi) {
    return static_cast<int>(std::clamp<long long>(value, lo, hi));
}

void ShowOnBar(pf::ScrollBar& bar, long long value) {
    bar.SetValue(Clamped(value, bar.minimum(), bar.maximum()));
}

void ShowOnList(pf::ComboBox& list, long long position) {
    if (list.ListCount() == 0) return;
    list.SetListIndex(Clamped(position, 0, static_cast<int>(list.ListCount()) - 1));
}

long long Kept(long long controlValue, long long stored, int lo, int hi) {
    return controlValue == Clamped(stored, lo, hi) ? stored : controlValue;
}

long ChosenEntry(const pf::ComboBox& list) {
    long index = list.ListIndex();
    if (index < 0 || list.Text() != list.List(index)) return -1;
    return index;
}

long long NumberReader::Check(double value, std::string_view field, long long lo, long long hi) {
    double rounded = rt::RoundHalfEven(value);
    if (rounded < static_cast<double>(lo) || rounded > static_cast<double>(hi)) {
        if (!failure_)
            failure_ = std::string(field) + " must be a number from " + std::to_string(lo) +
                       " to " + std::to_string(hi) + ".";
        return 0;
    }
    return static_cast<long long>(rounded);
}

long long NumberReader::WholeText(std::string_view text, std::string_view field, long long lo,
                                  long long hi) {
    double value = 0;
    try {
        value = rt::StrictNumber(text);
    } catch (const rt::Error&) {
        if (!failure_) failure_ = std::string(field) + " must be a number.";
        return 0;
    }
    return Check(value, field, lo, hi);
}

long long NumberReader::LeadingNumber(std::string_view text, std::string_view field, long long lo,
                                      long long hi) {
    if (!BeginsWithNumber(text)) {
        if (!failure_) failure_ = std::string(field) + " must be a number.";
        return 0;
    }
    return Check(rt::Val(text), field, lo, hi);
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
    long long top = static_cast<long long>(row) * kIconSize;
    if (top < 0 || top + kIconSize > sheet.Picture().height() ||
        x + kIconSize > sheet.Picture().width())
        return;
    box.BitBlt(0, 0, kIconSize, kIconSize, sheet.Picture(), x, static_cast<int>(top));
}

}  // namespace editors
