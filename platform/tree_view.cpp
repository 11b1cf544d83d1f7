// The tree view over QTreeWidget.
#include "platform/tree_view.h"

#include <QHeaderView>
#include <QPixmap>

#include "platform/runtime.h"
#include "platform/text_codec.h"

namespace pf {

namespace {

// Key and picture number live in the tree item itself, so no second list has to be kept in step
// with the nodes.
constexpr int kKeyRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;

}  // namespace

// Adding may move the stored pairs, so a reference got earlier from Picture or Key must not be
// used after it. A repeated key is accepted here.
void ImageList::Add(std::string key, QImage picture) {
    pictures_.emplace_back(std::move(key), std::move(picture));
}

const QImage& ImageList::Picture(long index) const {
    if (index < 1 || index > Count()) throw rt::Error(kIndexOutOfBounds, "Index out of bounds");
    return pictures_[static_cast<std::size_t>(index - 1)].second;
}

const std::string& ImageList::Key(long index) const {
    if (index < 1 || index > Count()) throw rt::Error(kIndexOutOfBounds, "Index out of bounds");
    return pictures_[static_cast<std::size_t>(index - 1)].first;
}

TreeView::TreeView(QWidget* parent, const char* name, int x, int y, int width, int height)
    : Control<QTreeWidget>(parent, name, x, y, width, height) {
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false);
    // SelectedNode reads only the first selected item and relies on there being at most one.
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void TreeView::ClearNodes() {
    clear();
}

// The key check and the picture lookup both come before the item is made, so an error leaves the
// tree as it was and leaks no item.
void TreeView::AddNode(std::string_view key, std::string_view text, long image) {
    QString qtKey = ToQt(key);
    // The comparison is exact and minds upper and lower case. An empty key counts like any other,
    // so a second one is refused.
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (topLevelItem(i)->data(0, kKeyRole).toString() == qtKey)
            throw rt::Error(kKeyNotUnique, "Key is not unique in collection");
    }
    QImage picture;
    if (image != 0) {
        if (!images_) throw rt::Error(kIndexOutOfBounds, "Index out of bounds");
        picture = images_->Picture(image);
    }
    auto* item = new QTreeWidgetItem;
    // Item texts are display text, never markup.
    item->setText(0, ToQt(text));
    item->setData(0, kKeyRole, qtKey);
    // QVariant has no constructor for long, so the number is stored as qlonglong and NodeImage
    // narrows it again.
    item->setData(0, kImageRole, static_cast<qlonglong>(image));
    if (!picture.isNull()) item->setIcon(0, QIcon(QPixmap::fromImage(picture)));
    // From here the tree owns the item, and ClearNodes deletes it.
    addTopLevelItem(item);
}

// The one place where node numbers from 1 become Qt's indexes from 0: number 3 is item 2. In an
// empty tree each number raises the error. The pointer is good only until the nodes are cleared.
QTreeWidgetItem* TreeView::Node(long index) const {
    if (index < 1 || index > NodeCount()) throw rt::Error(kIndexOutOfBounds, "Index out of bounds");
    return topLevelItem(static_cast<int>(index - 1));
}

std::string TreeView::NodeKey(long index) const {
    return FromQt(Node(index)->data(0, kKeyRole).toString());
}

std::string TreeView::NodeText(long index) const {
    return FromQt(Node(index)->text(0));
}

long TreeView::NodeImage(long index) const {
    return static_cast<long>(Node(index)->data(0, kImageRole).toLongLong());
}

// Qt's index plus one: the first node gives 1, which keeps 0 free for no selection.
long TreeView::SelectedNode() const {
    QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty()) return 0;
    return indexOfTopLevelItem(selected.front()) + 1;
}

// A number out of range raises the error before the selection changes. That includes 0, so a
// result of SelectedNode must be checked before it is passed back here.
void TreeView::SelectNode(long index) {
    QTreeWidgetItem* item = Node(index);
    setCurrentItem(item);
    item->setSelected(true);
}

// Changes a copy of the current palette, so the text colour set by SetForeColor stays. The colour
// is also kept in a field, from which BackColor answers.
void TreeView::SetBackColor(const QColor& colour) {
    backColor_ = colour;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
}

void TreeView::SetForeColor(const QColor& colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, colour);
    setPalette(palette);
}

}  // namespace pf
