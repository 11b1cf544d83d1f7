// The list box over QListWidget.
#include "platform/list_box.h"

#include <QSignalBlocker>

#include "platform/runtime.h"
#include "platform/text_codec.h"

namespace pf {

ListBox::ListBox(QWidget* parent, const char* name, int x, int y, int width, int height)
    : Control<QListWidget>(parent, name, x, y, width, height) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The player choosing an entry, by mouse or keys, is the list's click.
    QObject::connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) Fire(Click);
    });
}

void ListBox::AddItem(std::string_view text) {
    QSignalBlocker quiet(this);
    addItem(ToQt(text));
}

void ListBox::Clear() {
    QSignalBlocker quiet(this);
    clear();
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
