// The list box over a list view of the program's own texts.
#include "platform/list_box.h"

#include <QItemSelectionModel>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/runtime.h"
#include "platform/text_codec.h"

namespace pf {

int ListEntries::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(texts_.size());
}

QVariant ListEntries::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return ToQt(texts_[static_cast<std::size_t>(index.row())]);
    return {};
}

void ListEntries::Insert(std::size_t row, std::string_view text) {
    beginInsertRows(QModelIndex(), static_cast<int>(row), static_cast<int>(row));
    texts_.insert(texts_.begin() + static_cast<std::ptrdiff_t>(row), std::string(text));
    endInsertRows();
}

void ListEntries::Replace(const std::vector<std::string>& texts) {
    const std::size_t kept = std::min(texts_.size(), texts.size());
    std::size_t first = kept, last = 0;
    for (std::size_t row = 0; row < kept; ++row) {
        if (texts_[row] == texts[row]) continue;
        texts_[row] = texts[row];
        first = std::min(first, row);
        last = row;
    }
    if (first < kept)
        emit dataChanged(index(static_cast<int>(first)), index(static_cast<int>(last)));
    if (texts_.size() > kept) {
        beginRemoveRows(QModelIndex(), static_cast<int>(kept), static_cast<int>(texts_.size() - 1));
        texts_.resize(kept);
        endRemoveRows();
    }
    if (texts.size() > kept) {
        beginInsertRows(QModelIndex(), static_cast<int>(kept), static_cast<int>(texts.size() - 1));
        texts_.insert(texts_.end(), texts.begin() + static_cast<std::ptrdiff_t>(kept), texts.end());
        endInsertRows();
    }
}

void ListEntries::Clear() {
    if (texts_.empty()) return;
    beginResetModel();
    texts_.clear();
    endResetModel();
}

ListBox::ListBox(QWidget* parent, const char* name, int x, int y, int width, int height)
    : Control<QListView>(parent, name, x, y, width, height) {
    setModel(&entries_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every entry is one line of the list's one font, so all are sized from the first: otherwise
    // each layout (on every show, fill and selection) lays out the text of every entry, which for
    // the record chooser's 1,500 lines is most of the time its filling takes. An entry wider than
    // the list ends in an ellipsis instead of widening the scroll range.
    setUniformItemSizes(true);
    // The highlight follows the choice first, so a Click handler sees them agree.
    QObject::connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
                     [this] { ShowChoice(); });
    QObject::connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
                     [this] { ShowChoice(); });
    // The player choosing an entry, by mouse or keys, is the list's click.
    QObject::connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                     [this](const QModelIndex& current) {
                         if (current.isValid() && !quiet_) Fire(Click);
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

QModelIndex ListBox::Entry(long index) const {
    if (index < 0 || index >= ListCount()) return {};
    return entries_.index(static_cast<int>(index));
}

void ListBox::Select(long index) {
    QScopedValueRollback<bool> quiet(quiet_, true);
    {
        QScopedValueRollback<bool> showing(showingChoice_, true);
        if (index == -1) clearSelection();
        selectionModel()->setCurrentIndex(Entry(index), QItemSelectionModel::ClearAndSelect);
    }
    ShowChoice();
}

// The view highlights on its own terms: Control+click takes the highlight off the chosen entry,
// and a drag highlights the entry under the mouse before making it current. The list shows its
// choice and nothing else, as ListIndex reads it.
void ListBox::ShowChoice() {
    if (showingChoice_) return;
    QItemSelectionModel* selection = selectionModel();
    const QModelIndex current = selection->currentIndex();
    const QModelIndexList shown = selection->selectedIndexes();
    if (current.isValid() ? shown == QModelIndexList{current} : shown.isEmpty()) return;
    QScopedValueRollback<bool> showing(showingChoice_, true);
    if (current.isValid())
        selection->select(current, QItemSelectionModel::ClearAndSelect);
    else
        selection->clearSelection();
}

// Only the left button chooses; the other buttons are the window's MouseDown and MouseUp and
// nothing more. A left click on an entry is a choice also where that entry is chosen already. The
// view's own press runs first and fires nothing, so the Click handler has the last word on what
// is chosen: a refill or another entry chosen stays as the handler left it.
void ListBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const QModelIndex at = indexAt(event->position().toPoint());
        {
            QScopedValueRollback<bool> quiet(quiet_, true);
            QListView::mousePressEvent(event);
        }
        if (at.isValid() && currentIndex() == at) Fire(Click);
    }
    event->accept();
    Fire(MouseDown, MouseButtonOf(event->button()), ShiftStateOf(event->modifiers()), PointX(event),
         PointY(event));
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        Control<QListView>::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    Fire(MouseUp, MouseButtonOf(event->button()), ShiftStateOf(event->modifiers()), PointX(event),
         PointY(event));
}

void ListBox::AddItem(std::string_view text) {
    const std::vector<std::string>& texts = entries_.Texts();
    std::size_t row = texts.size();
    if (sorted_) {
        row = 0;
        while (row < texts.size() && !SortsBefore(text, texts[row])) ++row;
    }
    QScopedValueRollback<bool> quiet(quiet_, true);
    entries_.Insert(row, text);
}

void ListBox::Clear() {
    QScopedValueRollback<bool> quiet(quiet_, true);
    entries_.Clear();
}

void ListBox::ReplaceItems(const std::vector<std::string>& texts) {
    if (sorted_) {
        Clear();
        for (const std::string& text : texts) AddItem(text);
        return;
    }
    // A cleared list has no current entry and nothing selected.
    Select(-1);
    QScopedValueRollback<bool> quiet(quiet_, true);
    entries_.Replace(texts);
}

std::string ListBox::List(long index) const {
    if (index < 0 || index >= ListCount()) return "";
    return entries_.Texts()[static_cast<std::size_t>(index)];
}

// Qt makes the first entry current when a list with no current entry takes the focus (by Tab, by
// its window becoming active, by the program), which here would be a choice with a Click that no
// one made. The view asks for that entry as the next one from none; while the focus comes in there
// is none, so the list stays without a choice until the player clicks or moves with the keys. No
// key asks for the next entry (the Tab key leaves the list), so a key handled inside GotFocus still
// moves as it should.
void ListBox::focusInEvent(QFocusEvent* event) {
    QScopedValueRollback<bool> taking(takingFocus_, true);
    Control<QListView>::focusInEvent(event);
}

// From no entry the view's every move goes to the first entry; End and PageDown go on from there
// as if it stood on the first entry: to the last, and a page on.
QModelIndex ListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (takingFocus_ && action == MoveNext) return {};
    if (currentIndex().isValid() || ListCount() == 0 ||
        (action != MoveEnd && action != MovePageDown))
        return QListView::moveCursor(action, modifiers);
    // The view reads its starting point from the current entry; it stands on the first only
    // while the view asks, unseen (no signal, no Click).
    QItemSelectionModel* selection = selectionModel();
    const QSignalBlocker unseen(selection);
    selection->setCurrentIndex(Entry(0), QItemSelectionModel::NoUpdate);
    const QModelIndex to = QListView::moveCursor(action, modifiers);
    selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    return to;
}

void ListBox::SetListIndex(long index) {
    if (index < -1 || index >= ListCount()) rt::Raise(rt::kInvalidArgument);
    Select(index);
    Fire(Click);
}

}  // namespace pf
