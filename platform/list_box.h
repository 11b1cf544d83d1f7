// The list box control: a column of text entries, one of which may be selected.
#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"

namespace pf {

// The entries of a list box: the program's own texts, made into the shown text only for the rows
// the view draws. A refill of a thousand lines makes no widget item per line.
class ListEntries : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    const std::vector<std::string>& Texts() const { return texts_; }
    void Insert(std::size_t row, std::string_view text);
    // The entries become `texts`: rows whose text is unchanged are left as they are, surplus rows
    // go in one change, and new rows come in one.
    void Replace(const std::vector<std::string>& texts);
    void Clear();

private:
    std::vector<std::string> texts_;
};

class ListBox : public Control<QListView> {
public:
    ListBox(QWidget* parent, const char* name, int x, int y, int width, int height);

    // Entries are shown as plain text, never interpreted as markup. A sorted list places each new
    // entry in the system's text order (letter case ignored, marks before digits before letters).
    void AddItem(std::string_view text);
    void SetSorted(bool sorted) { sorted_ = sorted; }
    bool Sorted() const { return sorted_; }
    void Clear();
    // Ends as Clear followed by AddItem for each text would, changing only the rows that differ.
    void ReplaceItems(const std::vector<std::string>& texts);
    long ListCount() const { return static_cast<long>(entries_.Texts().size()); }
    // The entry's text; the empty text for an index with no entry.
    std::string List(long index) const;

    // The selected entry, -1 when none.
    long ListIndex() const { return currentIndex().row(); }
    // -1 selects nothing. Setting the index fires Click, as choosing an entry does; an index with
    // no entry raises the invalid-argument error.
    void SetListIndex(long index);

    // Makes the entry current and the one selected, or none for -1, without firing Click: the
    // program putting a list back as it was, not anyone choosing.
    void Select(long index);

    // The entry at the index as the view shows it; an invalid index for none.
    QModelIndex Entry(long index) const;

protected:
    bool FiresOwnClick() const override { return false; }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    // Highlights the current entry alone, or nothing when there is none.
    void ShowChoice();
    bool sorted_ = false;
    // While the program itself changes the entries or the selection: no Click.
    bool quiet_ = false;
    // While the list takes the focus, which chooses no entry.
    bool takingFocus_ = false;
    // While ShowChoice puts the highlight right, or Select sets it with the choice.
    bool showingChoice_ = false;
    ListEntries entries_;
};

// The order of a sorted list: true when a comes before b.
bool SortsBefore(std::string_view a, std::string_view b);

}  // namespace pf
