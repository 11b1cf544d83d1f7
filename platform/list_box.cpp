// The list box over QListWidget.
#include "platform/list_box.h"

#include <QSignalBlocker>
#include <algorithm>

#include "platform/runtime.h"
#include "platform/text_codec.h"

namespace pf {

ListBox::ListBox(QWidget* parent, const char* name, int x, int y, int width, int height)
    : Control<QListWidget>(parent, name, x, y, width, height) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Every entry is one line of the list's one font, so all are sized from the first: otherwise
    // each layout (on every show, fill and selection) lays out the text of every entry, which for
    // the record chooser's 1,500 lines is most of the time its filling takes. An entry wider than
    // the list ends in an ellipsis instead of widening the scroll range.
    setUniformItemSizes(true);
    // The player choosing an entry, by mouse or keys, is the list's click.
    QObject::connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) Fire(Click);
    });
}

namespace {

// Marks and blanks first, then digits, then letters; within a class without regard to case.
int SortKey(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z') u = static_cast<unsigned char>(u - 'A' + 'a');
    int rank = (u >= '0' && u <= '9') ? 1 : ((u >= 'a' && u <= 'z') || u >= 0xC0) ? 2 : 0;
    return rank * 256 + u;
}

}  // namespace

bool SortsBefore(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return SortKey(x) < SortKey(y); });
}

void ListBox::AddItem(std::string_view text) {
    QSignalBlocker quiet(this);
    if (!sorted_) {
        addItem(ToQt(text));
        return;
    }
    int row = 0;
    while (row < count() && !SortsBefore(text, FromQt(item(row)->text()))) ++row;
    insertItem(row, ToQt(text));
}

void ListBox::Clear() {
    QSignalBlocker quiet(this);
    clear();
}

void ListBox::ReplaceItems(const std::vector<std::string>& texts) {
    if (sorted_) {
        Clear();
        for (const std::string& text : texts) AddItem(text);
        return;
    }
    QSignalBlocker quiet(this);
    // A cleared list has no current entry and nothing selected.
    setCurrentRow(-1);
    clearSelection();
    const int kept = std::min(count(), static_cast<int>(texts.size()));
    for (int row = 0; row < kept; ++row) {
        const std::string& text = texts[static_cast<std::size_t>(row)];
        if (!SameText(item(row)->text(), text)) item(row)->setText(ToQt(text));
    }
    while (count() > kept) delete takeItem(count() - 1);
    for (std::size_t row = static_cast<std::size_t>(kept); row < texts.size(); ++row)
        addItem(ToQt(texts[row]));
}

std::string ListBox::List(long index) const {
    if (index < 0 || index >= count()) return "";
    return FromQt(item(static_cast<int>(index))->text());
}

void ListBox::SetListIndex(long index) {
    if (index < -1 || index >= count()) rt::Raise(rt::kInvalidArgument);
    {
        QSignalBlocker quiet(this);
        if (index == -1) clearSelection();
        setCurrentRow(static_cast<int>(index));
    }
    Fire(Click);
}

}  // namespace pf
