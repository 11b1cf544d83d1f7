// The list box control: a column of text entries, one of which may be selected.
#pragma once

#include <QListWidget>
#include <string>
#include <string_view>

#include "platform/control.h"

namespace pf {

class ListBox : public Control<QListWidget> {
public:
    ListBox(QWidget* parent, const char* name, int x, int y, int width, int height);

    // Entries are shown as plain text, never interpreted as markup.
    void AddItem(std::string_view text);
    void Clear();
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
};

}  // namespace pf
