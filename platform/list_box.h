// The list box control: a column of text entries, one of which may be selected.
#pragma once

#include <QListWidget>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"

namespace pf {

class ListBox : public Control<QListWidget> {
public:
    ListBox(QWidget* parent, const char* name, int x, int y, int width, int height);

    // Entries are shown as plain text, never interpreted as markup. A sorted list places each new
    // entry in the system's text order (letter case ignored, marks before digits before letters).
    void AddItem(std::string_view text);
    void SetSorted(bool sorted) { sorted_ = sorted; }
    bool Sorted() const { return sorted_; }
    void Clear();
    // Clear followed by AddItem for each text, reusing the entries already there: refilling a list
    // of a thousand lines with what it mostly held already costs no entry made or destroyed.
    void ReplaceItems(const std::vector<std::string>& texts);
    long ListCount() const { return count(); }
    // The entry's text; the empty text for an index with no entry.
    std::string List(long index) const;

    // The selected entry, -1 when none.
    long ListIndex() const { return currentRow(); }
    // -1 selects nothing. Setting the index fires Click, as choosing an entry does; an index with
    // no entry raises the invalid-argument error.
    void SetListIndex(long index);

protected:
    bool FiresOwnClick() const override { return false; }

private:
    // The entries' texts as the program gave them, in the list's order: refilling and sorting
    // compare against these instead of converting every entry back out of the widget.
    const std::vector<std::string>& Texts();

    bool sorted_ = false;
    std::vector<std::string> texts_;
};

// The order of a sorted list: true when a comes before b.
bool SortsBefore(std::string_view a, std::string_view b);

}  // namespace pf
