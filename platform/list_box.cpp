// The list box over QListWidget.
#include "platform/list_box.h"

#include <QSignalBlocker>
#include <QStringList>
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

const std::vector<std::string>& ListBox::Texts() {
    // Only this class changes the entries; should anything else have, the widget is the truth.
    if (texts_.size() != static_cast<std::size_t>(count())) {
        texts_.clear();
        for (int row = 0; row < count(); ++row) texts_.push_back(FromQt(item(row)->text()));
    }
    return texts_;
}

void ListBox::AddItem(std::string_view text) {
    QSignalBlocker quiet(this);
    const std::vector<std::string>& texts = Texts();
    std::size_t row = texts.size();
    if (sorted_) {
        row = 0;
        while (row < texts.size() && !SortsBefore(text, texts[row])) ++row;
    }
    insertItem(static_cast<int>(row), ToQt(text));
    texts_.insert(texts_.begin() + static_cast<std::ptrdiff_t>(row), std::string(text));
}

void ListBox::Clear() {
    QSignalBlocker quiet(this);
    clear();
    texts_.clear();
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
    Texts();
    const std::size_t kept = std::min(texts_.size(), texts.size());
    for (std::size_t row = 0; row < kept; ++row) {
        if (texts_[row] == texts[row]) continue;
        item(static_cast<int>(row))->setText(ToQt(texts[row]));
        texts_[row] = texts[row];
    }
    // Rows go and come in one change each: row by row, every change reaches the view.
    if (texts_.size() > kept) {
        model()->removeRows(static_cast<int>(kept), static_cast<int>(texts_.size() - kept));
        texts_.resize(kept);
    }
    if (texts.size() > kept) {
        QStringList added;
        added.reserve(static_cast<qsizetype>(texts.size() - kept));
        for (std::size_t row = kept; row < texts.size(); ++row) added.push_back(ToQt(texts[row]));
        insertItems(count(), added);
        texts_.insert(texts_.end(), texts.begin() + static_cast<std::ptrdiff_t>(kept), texts.end());
    }
}

std::string ListBox::List(long index) const {
    if (index < 0 || index >= count()) return "";
    if (texts_.size() == static_cast<std::size_t>(count()))
        return texts_[static_cast<std::size_t>(index)];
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
