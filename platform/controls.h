// The everyday controls: labels, text boxes, buttons, check and option boxes, frames, combo
// boxes, scroll bars, shapes and menus, with the run time's semantics the program relies on.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"

class QTextEdit;

namespace pf {

// The original boxes started no drag of their text, and Qt's drag runs a loop of its own that no
// event level counts: a window unloaded by its timer or a socket arrival during the drag would be
// destroyed under it. A left press inside the selection of a text area places the caret there
// instead, as a press anywhere else in the text does, so a move from it selects anew. (A
// single-line box starts no drag unless asked to.)
void StartNoTextDrag(QTextEdit& area);
void StartNoTextDrag(QPlainTextEdit& area);

// Caption-showing controls carry their caption as accessible name; outside text is plain text.
class Label : public Control<QLabel> {
public:
    Label(QWidget* parent, const char* name, int x, int y, int width, int height,
          std::string_view caption = "");
    void SetCaption(std::string_view caption);
    std::string Caption() const;
    void SetForeColor(const QColor& colour);
    QColor ForeColor() const { return foreColor_; }
    void SetBackColor(const QColor& colour);
    void SetFont(std::string_view family, double points, bool bold = false, bool italic = false);

protected:
    void changeEvent(QEvent* event) override;

private:
    void ApplyColours();
    bool SheetAbove() const;
    std::string caption_;
    QColor foreColor_{Qt::black};
    QColor backColor_;
    bool ownSheet_ = false;
};

class TextBox : public Control<QLineEdit> {
public:
    TextBox(QWidget* parent, const char* name, int x, int y, int width, int height);
    std::string Text() const;
    // Setting the text fires Change, as typing does; the maximum length does not cut it.
    void SetText(std::string_view text);
    // Limits what the player puts in, typed or pasted; text the program sets is kept whole.
    void SetMaxLength(int length) { maxLength_ = length; }
    int MaxLength() const { return maxLength_; }
    void SetPasswordChar(bool on);
    void SetLocked(bool locked) { setReadOnly(locked); }
    long SelStart() const { return cursorPosition(); }
    void SetSelStart(long position);
    std::function<void()> Change;

    // Puts in text the player gives, at the cursor over the selection: a single-line box takes
    // it up to its first line break, and no more of it than the maximum length leaves room for.
    void InsertTyped(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int maxLength_ = 0;
};

class MultiLineTextBox : public Control<QPlainTextEdit> {
public:
    MultiLineTextBox(QWidget* parent, const char* name, int x, int y, int width, int height);
    std::string Text() const;
    void SetText(std::string_view text);
    void SetSelStart(long position);
    void SetLocked(bool locked) { setReadOnly(locked); }
    std::function<void()> Change;
};

class CommandButton : public Control<QPushButton> {
public:
    CommandButton(QWidget* parent, const char* name, int x, int y, int width, int height,
                  std::string_view caption);
    void SetCaption(std::string_view caption);
    std::string Caption() const;
    // Presses the button as the player would.
    void PerformClick();

protected:
    bool FiresOwnClick() const override { return false; }
};

class CheckBox : public Control<QCheckBox> {
public:
    CheckBox(QWidget* parent, const char* name, int x, int y, int width, int height,
             std::string_view caption = "");
    // 0 unticked, 1 ticked; setting a different value fires Click, as the run time does.
    int Value() const { return isChecked() ? 1 : 0; }
    void SetValue(int value);
    void SetCaption(std::string_view caption);

protected:
    bool FiresOwnClick() const override { return false; }
};

// The option buttons of one container (window, frame, picture box) are one group, in the order
// they were made: one of them is chosen, the arrow keys move among them and choose, and Tab comes
// into the group at the chosen one.
class OptionButton : public Control<QRadioButton> {
public:
    OptionButton(QWidget* parent, const char* name, int x, int y, int width, int height,
                 std::string_view caption = "");
    bool Value() const { return isChecked(); }
    // Setting it true fires Click and clears the other options of its container; setting it false
    // leaves the container with none chosen.
    void SetValue(bool value);
    void SetCaption(std::string_view caption);

protected:
    bool FiresOwnClick() const override { return false; }
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void PlaceTabStop();
    // The members of the container's group, in the order they were made.
    QList<OptionButton*> Options() const;
    // Whether of its group this option took the focus last.
    bool focusedLast_ = false;
};

class Frame : public Control<QGroupBox> {
public:
    Frame(QWidget* parent, const char* name, int x, int y, int width, int height,
          std::string_view caption = "");
    void SetCaption(std::string_view caption);
};

// Text typed into an editable box never becomes an entry, nor is it completed from the entries.
class ComboBox : public Control<QComboBox> {
public:
    ComboBox(QWidget* parent, const char* name, int x, int y, int width, int height);
    void AddItem(std::string_view item);
    void Clear();
    long ListCount() const { return count(); }
    std::string List(long index) const;
    long ListIndex() const { return currentIndex(); }
    // Setting the index fires Click, as the run time does.
    void SetListIndex(long index);
    std::string Text() const;

protected:
    bool FiresOwnClick() const override { return false; }
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class ScrollBar : public Control<QScrollBar> {
public:
    ScrollBar(QWidget* parent, const char* name, Qt::Orientation orientation, int x, int y,
              int width, int height);
    void SetMin(int value) { setMinimum(value); }
    void SetMax(int value) { setMaximum(value); }
    int Value() const { return value(); }
    // Setting the value fires Change when it changes, as moving the thumb does.
    void SetValue(int value) { setValue(value); }
    std::function<void()> Change;
};

// A filled rectangle, as the bars of the status column. Its width and height are kept as the
// single-precision figures the program sets (a bar of 32.625 pixels reads back as 32.625), so a
// bar compared with its next figure changes only when the figure does; it is drawn rounded to
// whole pixels, and a figure below 0 draws nothing.
class Shape : public Control<QWidget> {
public:
    Shape(QWidget* parent, const char* name, int x, int y, int width, int height);
    void SetFillColor(const QColor& colour);
    QColor FillColor() const { return fill_; }
    void SetBorderColor(const QColor& colour);
    float Width() const { return width_; }
    float Height() const { return height_; }
    // The left edge and the top edge stay where they are.
    void SetWidth(float width);
    void SetHeight(float height);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Resize();
    QColor fill_{Qt::transparent};
    QColor border_{Qt::black};
    float width_;
    float height_;
};

// A menu entry: caption, visible, enabled, checked, Click, and sub-entries.
class Menu {
public:
    Menu(const char* name, std::string_view caption);
    const std::string& Name() const { return name_; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view caption) { caption_ = std::string(caption); }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Checked() const { return checked_; }
    void SetChecked(bool checked) { checked_ = checked; }
    Menu& Add(const char* name, std::string_view caption);
    const std::vector<std::unique_ptr<Menu>>& Entries() const { return entries_; }
    Menu* Find(std::string_view name);
    // Chooses the entry as the player would.
    void PerformClick();
    std::function<void()> Click;

private:
    std::string name_;
    std::string caption_;
    bool visible_ = true;
    bool enabled_ = true;
    bool checked_ = false;
    std::vector<std::unique_ptr<Menu>> entries_;
};

// Shows the menu's entries at a point of the widget and waits, yielding, until one is chosen or
// the menu is dismissed. Tests can answer instead of a player.
void PopupMenu(Menu& menu, QWidget& at, int x, int y);
using PopupResponder = std::function<Menu*(Menu& menu)>;
void SetPopupResponder(PopupResponder responder);

}  // namespace pf
