// The tree view with its image list, as the player list uses it: top-level nodes with a unique
// key, a text and a picture from the list.
#pragma once

#include <QColor>
#include <QImage>
#include <QTreeWidget>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"

namespace pf {

// The control's own errors, as the run time numbered them.
constexpr int kIndexOutOfBounds = 35600;
constexpr int kKeyNotUnique = 35602;

// Pictures numbered from 1, each with a key.
class ImageList {
public:
    explicit ImageList(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    void Add(std::string key, QImage picture);
    long Count() const { return static_cast<long>(pictures_.size()); }
    // The picture of that number; a number outside 1..Count raises "index out of bounds".
    const QImage& Picture(long index) const;
    const std::string& Key(long index) const;

private:
    std::string name_;
    std::vector<std::pair<std::string, QImage>> pictures_;
};

class TreeView : public Control<QTreeWidget> {
public:
    TreeView(QWidget* parent, const char* name, int x, int y, int width, int height);

    void SetImageList(const ImageList* images) { images_ = images; }

    void ClearNodes();
    // Adds a top-level node. A key already in the tree raises "key not unique"; a picture number
    // the image list does not hold raises "index out of bounds"; 0 means no picture. Either way
    // nothing is added. The text is shown as plain text.
    void AddNode(std::string_view key, std::string_view text, long image);
    long NodeCount() const { return topLevelItemCount(); }
    // Nodes numbered from 1 in the order they were added.
    std::string NodeKey(long index) const;
    std::string NodeText(long index) const;
    long NodeImage(long index) const;

    // The selected node, 0 when none.
    long SelectedNode() const;
    void SelectNode(long index);

    void Refresh() { viewport()->update(); }

    void SetBackColor(const QColor& colour);
    QColor BackColor() const { return backColor_; }
    void SetForeColor(const QColor& colour);
    // Lines join child nodes only; the player list has none, so the colour is kept for them.
    void SetLineColor(const QColor& colour) { lineColor_ = colour; }
    QColor LineColor() const { return lineColor_; }

private:
    QTreeWidgetItem* Node(long index) const;
    const ImageList* images_ = nullptr;
    QColor backColor_{Qt::white};
    QColor lineColor_{Qt::black};
};

}  // namespace pf
